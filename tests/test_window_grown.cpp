// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet laid out in a language of longer words: every caption 40 %
// longer, and still none clipped, run under a box or into another. A test of
// its own, since the words a translation gives last as long as the program.
#include "caption_check.h"
#include "language/language.h"
#include "window/placement.h"

#include <QRegularExpression>
#include <QTranslator>
#include <utility>
#include <vector>

using namespace quillmere;

namespace {

// A translation into a language of longer words: each word of every text
// 40 % longer, its first letters repeated at its end; a mnemonic's mark and
// a placeholder are kept as they are.
class LengtheningTranslator final : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        QString text = QString::fromUtf8(source);
        static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
        QString longer;
        qsizetype from = 0;
        for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
            longer += text.mid(from, match.capturedEnd() - from);
            const QString letters = match.captured();
            longer += letters.left((letters.size() * 4 + 9) / 10).toLower();
            from = match.capturedEnd();
        }
        return longer + text.mid(from);
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class WindowGrownTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        speakLanguage(QLocale(QLocale::English)); // the sheet's own words through translators
    }
    void captionsFitWhenTheyGrow();
};

// Every caption a translation makes 40 % longer, word by word: the sheet
// stretches across until each fits whole, and none runs into another or
// under a box.
void WindowGrownTest::captionsFitWhenTheyGrow() {
    speakLanguage(QLocale(QLocale::English)); // the sheet's own words through the translator
    LengtheningTranslator longer;
    QCoreApplication::installTranslator(&longer);
    WindowFixture fixture;
    QCoreApplication::removeTranslator(&longer);
    QStringList problems;
    std::vector<std::pair<QString, QRectF>> inks;
    for (const ControlRow& row : controlTable) {
        const QWidget* control = fixture.control(nameOfRow(row));
        if (control->isHidden())
            continue;
        QString problem;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            problem = captionProblem(fixture, *label);
            inks.emplace_back(nameOfRow(row), captionInk(*label).translated(label->pos()));
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            problem = buttonProblem(*button);
        }
        if (!problem.isEmpty())
            problems << nameOfRow(row) + QStringLiteral(": ") + problem;
    }
    for (std::size_t i = 0; i < inks.size(); ++i)
        for (std::size_t j = i + 1; j < inks.size(); ++j)
            if (inks[i].second.intersects(inks[j].second))
                problems << inks[i].first + QStringLiteral(" overlaps ") + inks[j].first;
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // The longer captions made the sheet wider than drawn.
    QVERIFY(fixture.view().minimumWidth() > clientSize().width());
}

QTEST_MAIN(WindowGrownTest)
#include "test_window_grown.moc"
