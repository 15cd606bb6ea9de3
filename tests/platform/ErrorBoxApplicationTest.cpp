#include "ErrorBoxApplication.h"
#include "Guarded.h"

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

// An object whose own event handler throws, so that the exception reaches the application.
class ThrowingObject : public QObject
{
public:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("Thrown by an event handler");
        return QObject::event(event);
    }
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

    // Runs the action; once the error box is up, reads it and presses OK.
    template <typename Action>
    static void expectingABox(ShownBox &seen, Action action)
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
        action();
    }

    void clickExpectingABox(ShownBox &seen)
    {
        expectingABox(seen, [this] { QTest::mouseClick(&thrower, Qt::LeftButton); });
    }

    QPushButton thrower;
};

TEST_F(ErrorBoxTest, AStandardExceptionShowsItsMessageAndTheProgramGoesOn)
{
    int clicks = 0;
    QObject::connect(&thrower, &QPushButton::clicked, guarded([&clicks] {
                         ++clicks;
                         if (clicks == 1)
                             throw std::runtime_error("Something went wrong");
                     }));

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
    QObject::connect(&thrower, &QPushButton::clicked, guarded([] { throw 42; }));

    ShownBox seen;
    clickExpectingABox(seen);

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Ovelin Sudoku by Verodane"));
    EXPECT_TRUE(seen.text.isEmpty());
}

TEST_F(ErrorBoxTest, AGuardedHandlerShowsItsExceptionAndTheSignalReachesTheNextHandler)
{
    bool nextHandlerRan = false;
    QObject::connect(&thrower, &QPushButton::clicked,
                     guarded([] { throw std::runtime_error("Out of memory"); }));
    QObject::connect(&thrower, &QPushButton::clicked, [&nextHandlerRan] { nextHandlerRan = true; });

    ShownBox seen;
    clickExpectingABox(seen);

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Ovelin Sudoku by Verodane"));
    EXPECT_EQ(seen.text, QStringLiteral("Out of memory."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    // The exception ended in the guard, so Qt's delivery of the click went on.
    EXPECT_TRUE(nextHandlerRan);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ErrorBoxTest, AnExceptionThatReachesTheApplicationShowsTheBoxToo)
{
    ThrowingObject receiver;
    QEvent event(QEvent::User);

    ShownBox seen;
    expectingABox(seen, [&] { QCoreApplication::sendEvent(&receiver, &event); });

    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.title, QStringLiteral("Ovelin Sudoku by Verodane"));
    EXPECT_EQ(seen.text, QStringLiteral("Thrown by an event handler."));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
