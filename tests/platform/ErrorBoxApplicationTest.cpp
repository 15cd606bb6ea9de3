#include "ErrorBoxApplication.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>

struct ErrorText {
    const char *message;
    const char *shown;
};

std::ostream &operator<<(std::ostream &out, const ErrorText &c)
{
    return out << '"' << c.message << '"';
}

class ErrorBoxTextTest : public ::testing::TestWithParam<ErrorText>
{
};

TEST_P(ErrorBoxTextTest, AddsAFullStopAfterCharactersThatSortAfterIt)
{
    const ErrorText &c = GetParam();
    EXPECT_EQ(ErrorBoxApplication::errorBoxText(QString::fromUtf8(c.message)),
              QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextTest,
    ::testing::Values(ErrorText{"", ""}, ErrorText{"Out of memory", "Out of memory."},
                      ErrorText{"Error 7", "Error 7."}, ErrorText{"Board OK !", "Board OK !"},
                      ErrorText{"bad value (x)", "bad value (x)"}, ErrorText{"Done.", "Done."},
                      ErrorText{"a,", "a,"}, ErrorText{"a/", "a/."},
                      ErrorText{"failed:", "failed:."}));

namespace {

struct ShownBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

} // namespace

class ErrorBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app()->setTitle(QStringLiteral("Ovelin Sudoku by Verodane"));
        thrower.setGeometry(50, 50, 120, 30);
        thrower.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&thrower));
    }

    static ErrorBoxApplication *app() { return qobject_cast<ErrorBoxApplication *>(qApp); }

    // Clicks the button; once the error box is up, reads it and presses OK.
    void clickExpectingABox(ShownBox &seen)
    {
        auto *poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = {true, box->windowTitle(), box->text(), box->icon()};
            poll->deleteLater();
            box->button(QMessageBox::Ok)->click();
        });
        poll->start(0);
        QTest::mouseClick(&thrower, Qt::LeftButton);
    }

    QPushButton thrower;
};

TEST_F(ErrorBoxTest, AStandardExceptionShowsItsMessageAndTheProgramGoesOn)
{
    int clicks = 0;
    QObject::connect(&thrower, &QPushButton::clicked, [&clicks] {
        ++clicks;
        if (clicks == 1)
            throw std::runtime_error("Something went wrong");
    });

    ShownBox seen;
    clickExpectingABox(seen);

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Ovelin Sudoku by Verodane"));
    EXPECT_EQ(seen.text, QStringLiteral("Something went wrong."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);

    QTest::mouseClick(&thrower, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ErrorBoxTest, AnyOtherExceptionShowsAnEmptyMessage)
{
    QObject::connect(&thrower, &QPushButton::clicked, [] { throw 42; });

    ShownBox seen;
    clickExpectingABox(seen);

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Ovelin Sudoku by Verodane"));
    EXPECT_TRUE(seen.text.isEmpty());
}
