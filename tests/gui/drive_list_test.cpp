// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/list_views.h"
#include "support/exfat_fixture.h"

#include <QAbstractItemView>

#include <memory>

namespace kd2::test {
namespace {

QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// A drive box made while no card is in, then a card mounted, as a user puts one in with the window open.
class CardMountedWhileTheBoxIsShown : public ExfatTest {
  protected:
    DriveComboBox model{"Jednotka."};
    std::unique_ptr<gui::DriveComboWidget> box;

    void SetUp() override {
        box = std::make_unique<gui::DriveComboWidget>(
            model, "DriveComboBox1", [](const std::function<void()>& f) { f(); }, nullptr);
        box->show();
        ExfatTest::SetUp();
    }
    void TearDown() override {
        box.reset();
        ExfatTest::TearDown();
    }
};

TEST_F(CardMountedWhileTheBoxIsShown, TheCardShowsWhenTheListIsOpenedAndCanBeChosen) {
    const QString card = gui::toQt(mountPoint);
    ASSERT_FALSE(itemsOf(*box).contains(card));
    box->setGeometry(8, 16, 113, 21);
    box->showPopup();
    const QStringList items = itemsOf(*box);
    const int cardRow = static_cast<int>(items.indexOf(card));
    // The open list widens to the card's whole path, which the box is too narrow for.
    const int popupWidth = box->view()->viewport()->width();
    box->hidePopup();
    ASSERT_GE(cardRow, 0) << items.join(QLatin1Char(' ')).toStdString();
    EXPECT_GT(box->fontMetrics().horizontalAdvance(card), box->width());
    EXPECT_GE(popupWidth, box->fontMetrics().horizontalAdvance(card));
    EXPECT_EQ(box->itemData(cardRow, Qt::ToolTipRole).toString(), card);
    EXPECT_EQ(items.first(), QStringLiteral("/"));
    for (const QString& item : items)
        EXPECT_FALSE(item.startsWith(QStringLiteral("/proc")) || item.startsWith(QStringLiteral("/sys")) ||
                     item.startsWith(QStringLiteral("/dev")))
            << item.toStdString();
    box->setCurrentIndex(cardRow); // as a choice from the list does
    EXPECT_EQ(model.Drive(), mountPoint);
    EXPECT_EQ(box->currentText(), card);
}

} // namespace
} // namespace kd2::test
