/*
 * Ties the three file-choosing widgets to their models in both directions. Each binding has an
 * apply step that copies the model into the widget; it runs once at the start and again whenever
 * the model announces a change. What the user picks goes the other way through dispatch, and the
 * model's answer comes back by way of apply. The listeners guard the widget with a QPointer but
 * hold the model by plain reference, so the model has to outlive the widget.
 */
#include "gui/player/file_panel_binding.h"

#include "controls/directory.h"

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace kd2 {
namespace {

// The folders directly inside `directory`, sorted as the file list sorts; hidden ones left out.
std::vector<std::string> subdirectories(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error_code forms do not throw: a folder that cannot be read gives an empty list, and an
    // error midway ends the loop with the names found so far. A failed is_directory only skips its
    // entry, as increment sets ec afresh before the condition looks at it.
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!name.empty() && name[0] != '.' && it->is_directory(ec)) names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return lessIgnoringCase(a, b); });
    return names;
}

// The directory list's lines: each ancestor of the current directory, then its subfolders.
void fillDirectories(QListWidget& list, const std::string& current) {
    // For /home/data the lines are "/", "home" indented by 2 and "data" by 4, then the subfolders
    // indented by 6.
    QSignalBlocker block(list);
    list.clear();
    QIcon folder = list.style()->standardIcon(QStyle::SP_DirIcon);
    std::string path;
    int depth = 0;
    std::filesystem::path p(current);
    for (const auto& part : p) {
        std::string name = part.string();
        // A path that ends in a slash yields an empty last part, which would otherwise make a
        // blank line.
        if (name.empty()) continue;
        path = path.empty() ? name : joinPath(path, name);
        auto* item = new QListWidgetItem(folder, QString(depth * 2, ' ') + toQt(name), &list);
        // The line shows just an indented name, so the full path travels with the item for the
        // activation handler to read.
        item->setData(Qt::UserRole, toQt(path));
        ++depth;
    }
    // Must come before the subfolders are added: at this point the last line is the current
    // directory itself.
    list.setCurrentRow(list.count() - 1);
    for (const auto& name : subdirectories(current)) {
        auto* item = new QListWidgetItem(folder, QString(depth * 2, ' ') + toQt(name), &list);
        item->setData(Qt::UserRole, toQt(joinPath(current, name)));
    }
}

} // namespace

void bindDriveBox(QComboBox& box, DriveComboBox& model, const Dispatch& dispatch) {
    bindHint(box, model);
    box.setAccessibleName(toQt(model.Hint));
    for (const auto& drive : model.drives())
        box.addItem(toQt(drive));
    QPointer<QComboBox> guard(&box);
    auto apply = [guard, &model] {
        if (!guard) return;
        QSignalBlocker block(guard.data());
        // A drive that is not in the box gives -1 from findText, which leaves nothing selected.
        guard->setCurrentIndex(guard->findText(toQt(model.Drive())));
    };
    apply();
    model.Drive.onChange(apply);
    // activated reports the user's choices alone, not setCurrentIndex, so apply cannot set off
    // this handler.
    QObject::connect(&box, &QComboBox::activated, [&box, &model, dispatch, apply](int index) {
        std::string drive = box.itemText(index).toStdString();
        dispatch([&model, drive] { model.Drive = drive; });
        // If the handler failed, the model still has its old drive and may have announced nothing;
        // this puts the box back to what the model says.
        apply();
    });
}

void bindDirectoryList(QListWidget& list, DirectoryListBox& model, const Dispatch& dispatch) {
    bindHint(list, model);
    list.setAccessibleName(toQt(model.Hint));
    QPointer<QListWidget> guard(&list);
    auto apply = [guard, &model] {
        if (guard) fillDirectories(*guard, model.Directory());
    };
    apply();
    model.Directory.onChange(apply);
    QObject::connect(&list, &QListWidget::itemActivated, [&model, dispatch, apply](QListWidgetItem* item) {
        // Copied before the dispatch, because a change of directory refills the list and thereby
        // deletes this item.
        std::string path = item->data(Qt::UserRole).toString().toStdString();
        dispatch([&model, path] { model.setDirectory(path); });
        apply();
    });
}

void bindFileList(QListWidget& list, FileListBox& model, const Dispatch& dispatch) {
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    QPointer<QListWidget> guard(&list);
    // A new reading refills the list; a new selection only moves the current row.
    auto apply = [guard, &model](bool refill) {
        if (!guard) return;
        // Clearing and selecting would emit currentRowChanged, and the handler below would send
        // the list's own update back to the model as a choice of the user.
        QSignalBlocker block(guard.data());
        if (refill) {
            guard->clear();
            for (const auto& name : model.items())
                guard->addItem(toQt(name));
        }
        guard->setCurrentRow(model.itemIndex());
    };
    apply(true);
    model.OnChange.push_back([apply, &model] { apply(model.lastChangeWasReading()); });
    QObject::connect(&list, &QListWidget::currentRowChanged,
                     [&model, dispatch](int row) { dispatch([&model, row] { model.select(row); }); });
}

} // namespace kd2
