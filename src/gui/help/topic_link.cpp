#include "gui/help/topic_link.h"

#include "gui/help/mirror.h"

namespace kd2 {

TopicLink::TopicLink(Label& model, const QString& hint, QWidget* parent) : QPushButton(parent) {
    setText(QString::fromStdString(model.Caption()));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    // No frame and no padding: it reads as a line of the contents. The focus still shows.
    setStyleSheet("QPushButton { border: 1px solid transparent; padding: 0px; text-align: left; }"
                  "QPushButton:focus { border: 1px dotted palette(text); }");
    setAccessibleDescription(hint);
    mirrorEnabled(*this, model.Enabled);
    connect(this, &QPushButton::clicked, this, [&model] { model.click(); });
    resize(sizeHint());
}

} // namespace kd2
