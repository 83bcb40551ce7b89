/*
 * Three Qt widgets that each show one model and pass the user's choices back to it. A constructor
 * fills its widget, subscribes to the model's changes and sends choices through dispatch; the
 * model's change then redraws the widget. Redrawing blocks the widget's own signals, so it is not
 * taken for a new choice. The models are held by reference and must outlive the widgets.
 */
#include "gui/viewer/file_mirrors.h"

#include <QApplication>
#include <QDir>
#include <QSignalBlocker>
#include <QStyle>

namespace kd2::viewer_gui {

DriveComboMirror::DriveComboMirror(DriveComboBox& model, const char* name, const Dispatch& dispatch,
                                   QWidget* parent)
    : QComboBox(parent) {
    mirrorControl(this, model, name);
    setAccessibleName(qs(model.Hint));
    for (const auto& drive : model.drives())
        addItem(style()->standardIcon(QStyle::SP_DriveHDIcon), qs(drive), qs(drive));
    showDrive(model);
    follow(model.Drive, this, [&model](DriveComboMirror* w) { w->showDrive(model); });
    connect(this, &QComboBox::activated, this, [this, &model, dispatch](int index) {
        std::string drive = itemData(index).toString().toStdString();
        dispatch([&model, drive] { model.Drive = drive; });
        // Shown again from the model, so if the handler failed or the model kept its old drive,
        // the box goes back to it.
        showDrive(model);
    });
}

void DriveComboMirror::showDrive(const DriveComboBox& model) {
    QSignalBlocker block(this);
    // A drive that is not in the list gives index -1, which leaves the box without a selection.
    setCurrentIndex(findData(qs(model.Drive())));
}

DirectoryListMirror::DirectoryListMirror(DirectoryListBox& model, const char* name, const Dispatch& dispatch,
                                         QWidget* parent)
    : QListWidget(parent), model_(model) {
    mirrorControl(this, model, name);
    setAccessibleName(qs(model.Hint));
    fill(model.Directory());
    follow(model.Directory, this, [&model](DirectoryListMirror* w) { w->fill(model.Directory()); });
    connect(this, &QListWidget::itemActivated, this, [&model, dispatch](QListWidgetItem* item) {
        // Copied out of the item first: a change of directory refills the list, and that deletes
        // the item.
        std::string path = item->data(Qt::UserRole).toString().toStdString();
        dispatch([&model, path] { model.setDirectory(path); });
    });
}

void DirectoryListMirror::showEvent(QShowEvent* event) {
    fill(model_.Directory());
    QListWidget::showEvent(event);
}

void DirectoryListMirror::fill(const std::string& directory) {
    QSignalBlocker block(this);
    clear();
    if (directory.empty()) return;
    QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // For "/usr/share" the rows are "/", "usr" and "share" at depths 0, 1 and 2, with the targets
    // "/", "/usr" and "/usr/share"; the subdirectories follow at depth 3.
    QString path = qs(directory);
    QStringList parts = path.split('/', Qt::SkipEmptyParts);
    QString reached = "/";
    auto add = [this](const QIcon& icon, const QString& text, const QString& target, int depth) {
        auto* item = new QListWidgetItem(icon, QString(depth * 2, ' ') + text, this);
        item->setData(Qt::UserRole, target);
        // Assistive technology gets the name without the spaces that indent it.
        item->setData(Qt::AccessibleTextRole, text);
    };
    add(open, "/", "/", 0);
    int depth = 1;
    for (const QString& part : parts) {
        reached = reached == "/" ? "/" + part : reached + "/" + part;
        add(open, part, reached, depth++);
    }
    // Must come before the subdirectories are added, while the last row is still the directory
    // itself.
    setCurrentRow(count() - 1);
    QDir dir(path);
    for (const QString& sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(closed, sub, reached == "/" ? "/" + sub : reached + "/" + sub, depth);
    scrollToItem(currentItem());
}

FileListMirror::FileListMirror(FileListBox& model, const char* name, const Dispatch& dispatch,
                               QWidget* parent)
    : QListWidget(parent) {
    mirrorControl(this, model, name);
    setAccessibleName("Súbory");
    showModel(model);
    // The model keeps its listener after the widget has gone; the guarded pointer turns such calls
    // into nothing.
    QPointer<FileListMirror> alive(this);
    model.OnChange.push_back([alive, &model] {
        if (alive) alive->showModel(model);
    });
    connect(this, &QListWidget::currentRowChanged, this, [this, &model, dispatch](int row) {
        dispatch([&model, row] { model.select(row); });
        // Puts the current row back if the model did not take the selection.
        showModel(model);
    });
}

void FileListMirror::showModel(const FileListBox& model) {
    QSignalBlocker block(this);
    // The rows are rebuilt only if a name or the count differs, so a mere move of the selection
    // keeps the items and the scroll position.
    bool same = count() == int(model.items().size());
    for (int i = 0; same && i < count(); ++i)
        same = item(i)->text() == qs(model.items()[std::size_t(i)]);
    if (!same) {
        clear();
        for (const auto& name : model.items())
            addItem(qs(name));
    }
    setCurrentRow(model.itemIndex());
    if (model.itemIndex() < 0) clearSelection();
}

} // namespace kd2::viewer_gui
