/*
 * Builds widgets that show the form's models and hand user input back to them. Each constructor
 * copies the model's present state into its widget; the check box, combo box and status bar then
 * follow the model's properties for later changes. Input goes through the dispatch, so the model's
 * handler runs inside it. The lambdas hold the models by reference, so a model must outlive its
 * widget.
 */
#include "gui/viewer/simple_mirrors.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace kd2::viewer_gui {

CheckBoxMirror::CheckBoxMirror(CheckBox& model, const char* name, const Dispatch& dispatch, QWidget* parent)
    : QCheckBox(qs(model.Caption), parent) {
    mirrorControl(this, model, name);
    setChecked(model.Checked());
    follow(model.Checked, this, [&model](QCheckBox* w) {
        QSignalBlocker block(w);
        w->setChecked(model.Checked());
    });
    // Qt has already flipped the box when this runs. The model has the last word: if its handler
    // leaves Checked at false, a box just ticked is cleared again.
    connect(this, &QCheckBox::clicked, this, [this, &model, dispatch] {
        dispatch([&model] { model.click(); });
        QSignalBlocker block(this);
        setChecked(model.Checked());
    });
}

ButtonMirror::ButtonMirror(Button& model, const char* name, const Dispatch& dispatch, QWidget* parent)
    : QPushButton(qs(model.Caption()), parent) {
    mirrorControl(this, model, name);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [&model, dispatch] { dispatch([&model] { model.click(); }); });
}

ComboBoxMirror::ComboBoxMirror(ComboBox& model, const char* name, const Dispatch& dispatch, QWidget* parent)
    : QComboBox(parent) {
    mirrorControl(this, model, name);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    for (const auto& item : model.Items)
        addItem(qs(item));
    // Set after the items, because adding the first item to an empty combo box selects it and puts
    // its text in the field.
    setEditText(qs(model.Text()));
    setAccessibleName(qs(model.Hint));
    follow(model.Text, this, [&model](QComboBox* w) {
        // Typed text comes back here through the model; rewriting equal text would move the
        // cursor.
        if (w->currentText() == qs(model.Text())) return;
        QSignalBlocker block(w);
        w->setEditText(qs(model.Text()));
    });
    connect(this, &QComboBox::editTextChanged, this, [&model, dispatch](const QString& text) {
        dispatch([&model, text] { model.Text = text.toStdString(); });
    });
}

StatusBarMirror::StatusBarMirror(BevelledStatusBar& model, QWidget* parent) : QWidget(parent) {
    setObjectName("StatusBar1");
    int x = 0;
    for (int i = 0; i < 5; ++i) {
        QLabel* p = panels_[i] = new QLabel(qs(model.panel(std::size_t(i))()), this);
        p->setObjectName(QString("StatusBar1.Panel%1").arg(i));
        p->setGeometry(x, 2, model.Widths[std::size_t(i)], 17);
        p->setIndent(2);
        // Each panel starts two pixels after the last: widths 50 and 80 put the first three at 0,
        // 52 and 134.
        x += model.Widths[std::size_t(i)] + 2;
        // Panels 1 to 3 show an option by their bevel alone; a screen reader hears it as a word.
        bool tellsAnOption = i >= 1 && i <= 3;
        showBevel(p, model.Lowered[std::size_t(i)](), tellsAnOption);
        follow(model.Lowered[std::size_t(i)], p, [&model, i, tellsAnOption](QLabel* w) {
            showBevel(w, model.Lowered[std::size_t(i)](), tellsAnOption);
        });
        follow(model.panel(std::size_t(i)), p,
               [&model, i](QLabel* w) { w->setText(qs(model.panel(std::size_t(i))())); });
    }
}

void StatusBarMirror::showBevel(QLabel* panel, bool lowered, bool tellsAnOption) {
    panel->setFrameStyle(QFrame::Panel | (lowered ? QFrame::Sunken : QFrame::Raised));
    if (tellsAnOption) panel->setAccessibleDescription(lowered ? "Zapnuté" : "Vypnuté");
}

} // namespace kd2::viewer_gui
