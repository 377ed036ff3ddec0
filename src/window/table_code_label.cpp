// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/table_code_label.h"

#include "session/character_session.h"

#include <QStatusBar>

namespace quillmere {

TableCodeLabel::TableCodeLabel(CharacterSession& session, QStatusBar& bar)
    : QLabel(&bar), session_(session) {
    setObjectName(QStringLiteral("tableCodeInForce"));
    setTextFormat(Qt::PlainText);
    bar.addPermanentWidget(this);
    listenerId_ = session_.sheet().addListener([this](Field field) {
        if (field == Field::PCPlayer)
            refresh();
    });
    refresh();
}

TableCodeLabel::~TableCodeLabel() {
    session_.sheet().removeListener(listenerId_);
}

void TableCodeLabel::refresh() {
    const bool inForce = !session_.tableCode().trimmed().isEmpty();
    setVisible(inForce);
    if (!inForce)
        return;
    const QString player =
        QString::fromStdString(session_.sheet().text(Field::PCPlayer)).simplified();
    setText(player.isEmpty() ? tr("Table code in force: no player named")
                             : tr("Table code in force for %1").arg(player));
    const QString tip = tr("Every die comes from the game master's table code, made for the "
                           "name in the Player box. Character > Table Code… leaves it.");
    setToolTip(tip);
    setAccessibleDescription(tip);
}

} // namespace quillmere
