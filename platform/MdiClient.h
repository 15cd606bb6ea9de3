#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;

// Gives an MDI area the manners of a classic MDI client window: scroll bars when a
// window reaches past its edge, Ctrl+F4 to close the active window, Ctrl+F6 or Ctrl+Tab to
// move to the next window and with Shift to the previous one, minimized windows included,
// another window activated when the active one is minimized, and a child window menu
// without the entries such a client does not have.
class MdiClient : public QObject
{
    Q_OBJECT

public:
    explicit MdiClient(QMdiArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void subWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    void activateNext();
    void activatePrevious();

private:
    void addShortcut(const QKeySequence &keys, void (MdiClient::*slot)());
    void setUpSubWindow(QMdiSubWindow *window);
    void activateAnotherThan(QMdiSubWindow *minimized);
    void activateAfterActive(int step);
    void activate(QMdiSubWindow *window);

    QMdiArea *m_area;
    // The control each window had the focus on when Ctrl+F6 left it.
    QHash<QMdiSubWindow *, QPointer<QWidget>> m_focusLeft;
};
