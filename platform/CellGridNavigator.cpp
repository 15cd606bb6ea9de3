#include "CellGridNavigator.h"

#include <QKeyEvent>
#include <QWidget>

CellGridNavigator::CellGridNavigator(const QList<QWidget *> &cells, QObject *parent)
    : QObject(parent), m_cells(cells)
{
    for (QWidget *cell : m_cells)
        cell->installEventFilter(this);
}

bool CellGridNavigator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int from = m_cells.indexOf(qobject_cast<QWidget *>(watched));
    const int to = from < 0 ? -1 : destination(from, static_cast<QKeyEvent *>(event));
    if (to < 0)
        return false;
    // At an edge the focus stays where it is, and the key is used up all the same. A reason
    // other than Tab leaves the cell's text unselected and its cursor where it was.
    m_cells.at(to)->setFocus(Qt::OtherFocusReason);
    return true;
}

int CellGridNavigator::destination(int from, const QKeyEvent *key) const
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return -1;
    const int rowStart = from - from % Columns;
    switch (key->key()) {
    case Qt::Key_Up:
        return from >= Columns ? from - Columns : from;
    case Qt::Key_Down:
        return from + Columns < m_cells.size() ? from + Columns : from;
    case Qt::Key_Left:
        return from > rowStart ? from - 1 : from;
    case Qt::Key_Right:
        return from < rowStart + Columns - 1 ? from + 1 : from;
    case Qt::Key_Home:
        return rowStart;
    case Qt::Key_End:
        return rowStart + Columns - 1;
    default:
        return -1;
    }
}
