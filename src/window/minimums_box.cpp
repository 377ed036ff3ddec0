// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/minimums_box.h"

#include "rules/race_and_class_lists.h"
#include "rules/race_classes.h"
#include "session/arrangement_model.h"
#include "window/announced_label.h"
#include "window/arrange_words.h"
#include "window/qt_text.h"

#include <QFormLayout>
#include <QLabel>
#include <QStringList>

namespace quillmere {
namespace {

// A race's or class's name in the user's language.
QString text(std::string_view name) {
    const std::string_view shown = shownName(name);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

} // namespace

MinimumsBox::MinimumsBox(QWidget* parent) : QGroupBox(ArrangeWords::tr("Minimums met"), parent) {
    auto* form = new QFormLayout(this);
    races_ = new QLabel(this);
    races_->setObjectName(QStringLiteral("racesMet"));
    classes_ = new QLabel(this);
    classes_->setObjectName(QStringLiteral("classesMet"));
    for (QLabel* label : {races_, classes_}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    form->addRow(ArrangeWords::tr("Races:"), races_);
    form->addRow(ArrangeWords::tr("Classes:"), classes_);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // Room for every race on two lines, and for every race's classes, each
    // race's on a few lines: a form does not grow a row for a wrapped label.
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int width =
        metrics.horizontalAdvance(ArrangeWords::tr("Classes:  Dwarf, Elf, Gnome, Half-elf, "
                                                   "Halfling, Human, Fighter/Mage/Thief"));
    setMinimumWidth(width);
    QStringList everyClass;
    for (const std::string_view race : raceList) {
        QStringList classes;
        for (const std::string_view entry : classList)
            if (mayTake(race, entry))
                classes << keptWhole(text(entry));
        everyClass << QStringLiteral("%1: %2.").arg(text(race), classes.join(QStringLiteral(", ")));
    }
    classes_->setText(everyClass.join(QLatin1Char('\n')));
    classes_->setMinimumHeight(
        classes_->heightForWidth(width - metrics.horizontalAdvance(ArrangeWords::tr("Classes:")) -
                                 form->horizontalSpacing() - 4 * metrics.averageCharWidth()));
}

void MinimumsBox::showMet(const std::optional<std::vector<RaceMet>>& met) {
    if (!met) {
        const QString notYet = ArrangeWords::tr("Not until every ability has a score.");
        showAnnounced(*races_, ArrangeWords::tr("Races met"), notYet);
        showAnnounced(*classes_, ArrangeWords::tr("Classes met"), notYet);
        return;
    }
    QStringList races;
    QStringList perRace;
    for (const RaceMet& race : *met) {
        races << text(race.race);
        QStringList classes;
        for (const std::string_view entry : race.classes)
            classes << keptWhole(text(entry));
        perRace << QStringLiteral("%1: %2.").arg(text(race.race),
                                                 classes.join(QStringLiteral(", ")));
    }
    // Human, without minimums, is always met, so the list is never empty.
    showAnnounced(*races_, ArrangeWords::tr("Races met"),
                  listed(races, ArrangeWords::tr("and")) + QLatin1Char('.'));
    showAnnounced(*classes_, ArrangeWords::tr("Classes met"), perRace.join(QLatin1Char('\n')));
}

} // namespace quillmere
