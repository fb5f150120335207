// The pull and push helper on plain widgets: order of rows, limits and their message, and no
// change notification while it writes.
#include "data_exchange.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "scripted_shell.h"

namespace tessaro::test {
namespace {

class Counter : public QObject {
public:
    void Count() { ++count; }
    int count = 0;
};

class DataExchangeTest : public testing::Test {
protected:
    DataExchangeTest() : dx_(window_, shell_) {
        first_ = new QLineEdit(&window_);
        limited_ = new QLineEdit(&window_);
        box_ = new QCheckBox(&window_);
        last_ = new QLineEdit(&window_);
        dx_.BindText(first_, &first, 0);
        dx_.BindText(limited_, &limited, 4);
        dx_.BindCheck(box_, &checked);
        dx_.BindText(last_, &last, 0);
        dx_.Notify(first_, &QLineEdit::textChanged, &changes_, &Counter::Count);
        dx_.Notify(box_, &QCheckBox::toggled, &changes_, &Counter::Count);
        window_.show();
        QApplication::setActiveWindow(&window_);
    }

    QWidget window_;
    ScriptedShell shell_;
    DataExchange dx_;
    QLineEdit *first_, *limited_, *last_;
    QCheckBox* box_;
    Counter changes_;
    QString first, limited, last;
    int checked = 0;
};

TEST_F(DataExchangeTest, PullReadsEveryRow) {
    first_->setText("one");
    limited_->setText("four");
    box_->setChecked(true);
    last_->setText("last");
    EXPECT_TRUE(dx_.Pull());
    EXPECT_EQ(first, "one");
    EXPECT_EQ(limited, "four");
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(last, "last");
    EXPECT_TRUE(shell_.messages.empty());
}

// The over-long row is read, the message names its limit, the field gets the focus with its text
// selected, and the rows after it keep their values.
TEST_F(DataExchangeTest, PullStopsAtATextOverItsLimit) {
    last = "kept";
    checked = 0;
    first_->setText("one");
    limited_->setText("fives");
    box_->setChecked(true);
    last_->setText("new");
    EXPECT_FALSE(dx_.Pull());
    EXPECT_EQ(first, "one");
    EXPECT_EQ(limited, "fives");
    EXPECT_EQ(checked, 0);
    EXPECT_EQ(last, "kept");
    ASSERT_EQ(shell_.messages.size(), 1u);
    EXPECT_EQ(shell_.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(shell_.messages[0].caption, "Tessaro Generator");
    EXPECT_EQ(shell_.messages[0].text, "Enter no more than 4 characters.");
    EXPECT_EQ(shell_.messages[0].owner, &window_);
    EXPECT_TRUE(limited_->hasFocus());
    EXPECT_EQ(limited_->selectedText(), "fives");
}

TEST_F(DataExchangeTest, PushWritesWithoutNotifying) {
    first = "pushed";
    checked = 1;
    dx_.Push();
    EXPECT_EQ(first_->text(), "pushed");
    EXPECT_TRUE(box_->isChecked());
    EXPECT_EQ(changes_.count, 0);

    // The user's own edits do notify.
    first_->setFocus();
    QTest::keyClicks(first_, "x");
    EXPECT_EQ(changes_.count, 1);
}

// Typing stops at the limit, but a longer text from code is shown whole; a field that already
// shows its member is left alone, caret and all.
TEST_F(DataExchangeTest, PushSetsTypingLimitsAndKeepsTheCaret) {
    dx_.Push();
    limited_->setFocus();
    QTest::keyClicks(limited_, "abcdefg");
    EXPECT_EQ(limited_->text(), "abcd");

    limited = "set from code";
    dx_.Push();
    EXPECT_EQ(limited_->text(), "set from code");

    first = "unchanged";
    dx_.Push();
    first_->setCursorPosition(2);
    dx_.Push();
    EXPECT_EQ(first_->cursorPosition(), 2);
}

}  // namespace
}  // namespace tessaro::test
