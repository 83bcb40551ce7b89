// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/status_bar_widget.h"
#include "gui/qt_texts.h"

#include "gui/widgets/accessibility.h"

namespace kd2::gui {

// Lays out one label per look and ties each to the model's panel of the same index, so a changed
// text reaches its label without the bar's help. The labels are children of the bar, which owns
// them; panels_ only keeps them in order for later lookup, as followBevel does.
StatusBarWidget::StatusBarWidget(StatusBar& model, const std::vector<PanelLook>& looks, const char* name,
                                 QWidget* parent)
    : QFrame(parent) {
    installAccessibility();
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(QString::fromUtf8(qt_texts::StatusBar));
    int x = 0;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        auto* label = new QLabel(toQt(model.panel(i)()), this);
        label->setObjectName(objectName() + QStringLiteral("Panel") + QString::number(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(looks[i].alignment | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        // Each label is two pixels narrower than its look, which leaves a gap: widths 100 and 50
        // give labels at 0 and 100, 98 and 48 wide.
        label->setGeometry(x, 2, looks[i].width - 2, 17);
        label->setIndent(2);
        x += looks[i].width;
        follow(model.panel(i), label, [&model, i](QLabel* l) { l->setText(toQt(model.panel(i)())); });
        panels_.push_back(label);
    }
}

void StatusBarWidget::followBevel(std::size_t i, Prop<bool>& lowered, bool tellsAnOption) {
    auto show = [&lowered, tellsAnOption](QLabel* label) {
        // setFrameStyle replaces shape and shadow together, so the panel shape is given again.
        label->setFrameStyle(QFrame::Panel | (lowered() ? QFrame::Sunken : QFrame::Raised));
        if (tellsAnOption)
            label->setAccessibleDescription(lowered() ? QString::fromUtf8(qt_texts::PanelLowered)
                                                      : QString::fromUtf8(qt_texts::PanelRaised));
    };
    // An index without a panel throws here, as panel() looks it up with at().
    show(panel(i));
    follow(lowered, panel(i), show);
}

} // namespace kd2::gui
