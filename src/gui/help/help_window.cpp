#include "gui/help/help_window.h"

#include "controls/errors.h"
#include "gui/help/help_view.h"
#include "gui/help/mirror.h"
#include "gui/help/topic_link.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace kd2 {
namespace {

QFrame* panel(const char* name, QRect place, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setGeometry(place);
    return frame;
}

} // namespace

HelpWindow::HelpWindow(TForm4& form, Printer& printer, Dialogs& dialogs, QWidget* parent)
    : ModelDialog(form.Visible, parent,
                  Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form), printer_(printer), dialogs_(dialogs) {
    setObjectName("TForm4");
    setWindowTitle(TForm4::Caption);
    setFont(designFont({"MS Sans Serif", "Liberation Sans"}, 8));
    // The border may be dragged; the controls keep their places, as the design has no layout.
    resize(632, 453);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    contents();
    texts();
    buttons();
}

void HelpWindow::contents() {
    QFrame* frame = panel("Panel1", {8, 8, 129, 401}, this);
    frame->setFont(designFont({"Times New Roman", "Liberation Serif"}, 10));
    frame->setCursor(Qt::WhatsThisCursor);
    frame->setAccessibleName("Obsah");
    mirrorHint(*frame, form_.Panel1);

    auto* heading = new QLabel(QString::fromStdString(form_.Label1.Caption()), frame);
    heading->setObjectName("Label1");
    QFont font = designFont({"Times New Roman", "Liberation Serif"}, 12);
    font.setItalic(true);
    font.setUnderline(true);
    heading->setFont(font);
    heading->move(8, 24);
    heading->resize(heading->sizeHint());

    const QString hint = QString::fromStdString(form_.Panel1.Hint);
    for (std::size_t i = 0; i < form_.topics.size(); ++i) {
        auto* link = new TopicLink(form_.topics[i].label, hint, frame);
        link->setObjectName(screenText(helpTopics[i].label));
        link->move(16, helpTopics[i].top);
    }
}

void HelpWindow::texts() {
    QFrame* frame = panel("Panel2", {144, 8, 481, 401}, this);
    frame->setFont(designFont({"Arial", "Liberation Sans"}, 10));
    for (std::size_t i = 0; i < form_.topics.size(); ++i) {
        auto* view = new HelpTextView(form_.topics[i].view, helpTopics[i], frame);
        view->setGeometry(8, 8, 465, 385);
    }
}

void HelpWindow::buttons() {
    auto* print = new QPushButton(this);
    print->setObjectName("Button2");
    print->setGeometry(456, 424, 75, 25);
    mirrorButton(*print, form_.Button2, [this] { this->print(); });

    auto* ok = new QPushButton(this);
    ok->setObjectName("Button1");
    ok->setGeometry(544, 424, 75, 25);
    mirrorButton(*ok, form_.Button1, [this] { form_.Button1.click(); });
}

void HelpWindow::print() {
    if (!form_.Button2.Enabled()) return;
    try {
        form_.Button2Click(printer_, dialogs_);
    } catch (const PlatformError& e) {
        dialogs_.message(e.what());
    }
}

} // namespace kd2
