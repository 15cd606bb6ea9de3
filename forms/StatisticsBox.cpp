#include "StatisticsBox.h"

#include "BestTimes.h"
#include "SudokuChildUnit.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// As the game clock shows it.
QString clockTime(int64_t seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

StatisticsBox::StatisticsBox(QWidget *parent)
    : QDialog(parent), m_table(new QTableWidget(BestTimes::Levels, 3, this)),
      m_clearButton(new QPushButton(tr("C&lear"), this))
{
    setWindowTitle(tr("Statistics"));
    m_table->setHorizontalHeaderLabels({tr("Games finished"), tr("Best time"), tr("Average")});
    // The level names of the game window's radio group.
    m_table->setVerticalHeaderLabels(
        {TSudokuChild::tr("Easy"), TSudokuChild::tr("Medium"), TSudokuChild::tr("Hard")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setAccessibleName(tr("Best times per level"));
    m_table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_clearButton, QDialogButtonBox::ResetRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_clearButton, &QPushButton::clicked, this, &StatisticsBox::clearRecords);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    showRecords();
}

QTableWidget *StatisticsBox::table() const { return m_table; }

QPushButton *StatisticsBox::clearButton() const { return m_clearButton; }

void StatisticsBox::showRecords()
{
    for (int level = 0; level < BestTimes::Levels; ++level) {
        const BestTimes::Record record = BestTimes::record(level);
        const bool any = record.finished > 0;
        const QStringList texts = {QString::number(record.finished),
                                   any ? clockTime(record.best) : QStringLiteral("–"),
                                   any ? clockTime(record.average()) : QStringLiteral("–")};
        for (int column = 0; column < texts.size(); ++column)
            m_table->setItem(level, column, new QTableWidgetItem(texts.at(column)));
    }
}

void StatisticsBox::clearRecords()
{
    BestTimes::clear();
    showRecords();
}
