#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

// Lists the player's record per level: the games finished without help, the best time and
// the average; the records can be cleared from here.
class StatisticsBox : public QDialog
{
    Q_OBJECT

public:
    explicit StatisticsBox(QWidget *parent = nullptr);

    QTableWidget *table() const;
    QPushButton *clearButton() const;

private:
    void showRecords();
    void clearRecords();

    QTableWidget *m_table;
    QPushButton *m_clearButton;
};
