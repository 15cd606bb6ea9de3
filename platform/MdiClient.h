#pragma once

#include <QObject>

class QMdiArea;
class QMdiSubWindow;

// Gives an MDI area the manners of a classic MDI client window: scroll bars when a
// window reaches past its edge, Ctrl+F4 to close the active window and Ctrl+F6 to move to
// the next one, another window activated when the active one is minimized, and a child
// window menu without the entries such a client does not have.
class MdiClient : public QObject
{
    Q_OBJECT

public:
    explicit MdiClient(QMdiArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void subWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);

private:
    void setUpSubWindow(QMdiSubWindow *window);
    void activateAnotherThan(QMdiSubWindow *minimized);

    QMdiArea *m_area;
};
