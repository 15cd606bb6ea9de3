#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;
class QWindow;

// Keeps the application's current hint: the long hint of the widget under the
// pointer (or of its nearest ancestor that has one), recomputed whenever the
// event queue has run empty. Empty while a menu is browsed.
class HintRouter : public QObject
{
    Q_OBJECT

public:
    explicit HintRouter(QObject *parent = nullptr);

    QString currentHint() const;
    void refresh();

    // While suspended the hint stays as it is, wherever the pointer goes.
    void setSuspended(bool suspended);

signals:
    void hintChanged(const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void trackPointer(const QWindow *window, const QPoint &pos);
    QString hintUnderPointer();
    QWidget *widgetUnderPointer() const;
    static bool menuIsBrowsed();

    QString m_currentHint;
    bool m_suspended = false;
    // The top-level widget the pointer was last seen in (null when it left
    // the program), and where in it.
    QPointer<QWidget> m_pointerWindow;
    QPoint m_pointerPos;
};

