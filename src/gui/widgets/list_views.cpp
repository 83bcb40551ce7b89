// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/list_views.h"

#include "file_system/directory.h"
#include "gui/pictures.h"
#include "gui/widgets/focus_frame.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace kd2::gui {

namespace {
void setUpListView(QListView& view) {
    view.setUniformItemSizes(true);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setTextElideMode(Qt::ElideNone);
}
// One entry of the directory list: its name shown whole, also as its tool tip; its path kept.
QTreeWidgetItem* directoryEntry(QTreeWidgetItem* parent, const QString& name, const QString& path,
                                const QIcon& icon) {
    auto* item = new QTreeWidgetItem(parent, {name});
    item->setData(0, Qt::UserRole, path);
    item->setToolTip(0, name);
    item->setIcon(0, icon);
    return item;
}
} // namespace

RegisterView::RegisterView(const LineList& lines, Control& model, const char* name, QWidget* parent)
    : QListView(parent), source_(lines),
      lines_([&lines] { return lines.size(); }, [&lines](std::size_t i) { return lines.line(i); }, this) {
    setModel(&lines_);
    setUpListView(*this);
    // Rows of one size, as wide as the widest line: a long name in the middle is reached by scrolling.
    setItemDelegate(widths_ = new WholeNamesDelegate(this));
    widths_->measure(lines.lines(), fontMetrics());
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view's own Ctrl+C would copy the current line only.
    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("copyLines"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &RegisterView::copySelectedLines);
    addAction(copy);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette grey = palette();
    grey.setColor(QPalette::Base, QColor(200, 200, 200));
    setPalette(grey);
    bindControl(*this, model, name, true);
    listen();
}

// Told of the first line a handler writes, whichever window's handler it is, and shown once the
// event loop has the control again: the listening ends until then, so the other 9 999 marks of a
// run cost the list nothing.
void RegisterView::listen() {
    listening_ = source_.onChange([this] {
        listening_.reset();
        QTimer::singleShot(0, this, [this] {
            // The main window's own handlers show the lines at once; this is for the others'.
            if (!listening_.listening()) refresh();
        });
    });
}

void RegisterView::refresh() {
    // Still listening: no line has changed since the view last showed them (a handler that wrote
    // none, such as the start-up step's).
    if (listening_.listening()) return;
    widths_->measure(source_.lines(), fontMetrics());
    lines_.refresh();
    listen();
}

void RegisterView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) widths_->measure(source_.lines(), fontMetrics());
    QListView::changeEvent(event);
}

void RegisterView::copySelectedLines() const {
    // Ranges come in the order they were selected and may overlap.
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    if (rows.empty()) return;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList text;
    text.reserve(qsizetype(rows.size()));
    for (int row : rows)
        text << lines_.index(row, 0).data().toString();
    QGuiApplication::clipboard()->setText(text.join(QLatin1Char('\n')));
}

FileListWidget::FileListWidget(FileListBox& model, const char* name, const Dispatch& dispatch,
                               QWidget* parent)
    : QListView(parent), model_(model), lines_([&model] { return model.items().size(); },
                                               [&model](std::size_t i) { return model.items()[i]; }, this) {
    setModel(&lines_);
    setUpListView(*this);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(names_ = new WholeNamesDelegate(this));
    showFocusFrame(*this);
    lines_.showLinesAsTips();
    bindControl(*this, model, name, true);
    shownReading_ = model.readCount();
    measureNames();
    // A window built again over a model shows the entry chosen before.
    showModel();
    subscriptionsOf(*this) += model.onChange([this] { showModel(); });
    // The keys move the current row; a click and assistive technology's selection select one.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, dispatch](const QModelIndex& current) {
                if (current.isValid()) dispatch([&] { model_.select(current.row()); });
            });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, dispatch] {
        const QModelIndexList rows = selectionModel()->selectedRows();
        if (!rows.isEmpty()) dispatch([&] { model_.select(rows.front().row()); });
    });
}

void FileListWidget::showModel() {
    QSignalBlocker block(selectionModel());
    if (shownReading_ != model_.readCount()) {
        shownReading_ = model_.readCount();
        lines_.refresh();
        measureNames();
    }
    QModelIndex selected = lines_.index(model_.itemIndex(), 0);
    selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
    viewport()->update();
}

void FileListWidget::measureNames() {
    names_->measure(model_.items(), fontMetrics());
}

void FileListWidget::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) measureNames();
    QListView::changeEvent(event);
}

DirectoryListWidget::DirectoryListWidget(DirectoryListBox& model, const char* name, const Dispatch& dispatch,
                                         QWidget* parent)
    : QTreeWidget(parent), model_(model) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(10);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    showWholeNames(*this);
    showFocusFrame(*this);
    bindControl(*this, model, name, true);
    // Listing the folders reads the whole directory: done when the list shows, and again only when
    // the directory changes while it is shown.
    follow(model.Directory, this, [](DirectoryListWidget* w) {
        if (w->isVisible()) w->showModel();
    });
    connect(this, &QTreeWidget::itemActivated, this, [this, dispatch](QTreeWidgetItem* item) {
        std::string path = fromQt(item->data(0, Qt::UserRole).toString());
        dispatch([&] { model_.setDirectory(path); });
    });
}

void DirectoryListWidget::showEvent(QShowEvent* event) {
    showModel();
    QTreeWidget::showEvent(event);
}

void DirectoryListWidget::showModel() {
    clear();
    QString current = toQt(model_.Directory());
    if (current.isEmpty()) return;
    const QIcon open = folderIcon(true);
    const QIcon closed = folderIcon(false);
    QTreeWidgetItem* item =
        directoryEntry(invisibleRootItem(), QStringLiteral("/"), QStringLiteral("/"), open);
    QString path;
    for (const QString& part : current.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        item = directoryEntry(item, part, path, open);
    }
    QTreeWidgetItem* here = item;
    const std::string& directory = model_.Directory();
    const std::string prefix = directory == "/" ? "" : directory;
    for (const std::string& name : model_.folders())
        directoryEntry(here, toQt(name), toQt(prefix + "/" + name), closed);
    expandAll();
    setCurrentItem(here);
    scrollToItem(here);
}

DriveComboWidget::DriveComboWidget(DriveComboBox& model, const char* name, const Dispatch& dispatch,
                                   QWidget* parent)
    : QComboBox(parent), model_(model) {
    showDrives();
    bindControl(*this, model, name, true);
    follow(model.Drive, this, [](DriveComboWidget* w) { w->showModel(); });
    // A choice from the list, the keys or assistive technology alike; the model's own changes come
    // blocked.
    connect(this, &QComboBox::currentIndexChanged, this, [this, dispatch](int index) {
        if (index < 0) return;
        dispatch([&] { model_.Drive = model_.drives().at(static_cast<std::size_t>(index)); });
        showModel();
    });
}

void DriveComboWidget::showPopup() {
    model_.readDrives();
    showDrives();
    QComboBox::showPopup();
}

void DriveComboWidget::showDrives() {
    QSignalBlocker block(this);
    clear();
    const QIcon icon = driveIcon();
    for (const std::string& drive : model_.drives()) {
        addItem(icon, toQt(drive));
        setItemData(count() - 1, toQt(drive), Qt::ToolTipRole);
    }
    showModel();
}

void DriveComboWidget::showModel() {
    QSignalBlocker block(this);
    setCurrentIndex(findText(toQt(model_.Drive())));
}

} // namespace kd2::gui
