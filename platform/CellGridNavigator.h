#pragma once

#include <QList>
#include <QObject>

class QKeyEvent;
class QWidget;

// Moves the keyboard focus between the cells of a grid nine cells wide: the arrow keys go to
// the neighbouring cell and stay put at an edge, Home and End go to the first and last cell
// of the row. The cells keep their text and cursor, so no change is signalled. Keys with
// Shift, Ctrl or Alt are left to the cell itself.
class CellGridNavigator : public QObject
{
    Q_OBJECT

public:
    static constexpr int Columns = 9;

    // Watches the given cells, listed row by row.
    explicit CellGridNavigator(const QList<QWidget *> &cells, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The index of the cell the key leads to from the given one, or -1 for a key that does
    // not move.
    int destination(int from, const QKeyEvent *key) const;

    QList<QWidget *> m_cells;
};
