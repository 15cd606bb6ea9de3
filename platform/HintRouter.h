#ifndef HINTROUTER_H
#define HINTROUTER_H

#include <QObject>
#include <QPoint>
#include <QString>

class QWidget;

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

signals:
    void hintChanged(const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString hintUnderPointer() const;
    QWidget *widgetUnderPointer() const;
    static bool menuIsBrowsed();

    // Until the first mouse event, where the pointer is must be asked of the
    // window system.
    enum class Pointer { Unknown, Inside, Outside };

    QString m_currentHint;
    Pointer m_pointer = Pointer::Unknown;
    QPoint m_pointerPos;
};

#endif
