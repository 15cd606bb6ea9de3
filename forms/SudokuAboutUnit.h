#pragma once

#include "ui_SudokuAboutUnit.h"

#include <QDialog>

// The product box of Help > About...: shown modally, it only closes through OK or its
// close box.
class TAboutVelmora : public QDialog, public Ui::TAboutVelmora
{
    Q_OBJECT

public:
    explicit TAboutVelmora(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setDesignedLook();
    void centreOnScreen();
};

// The program's one About box, created hidden at start-up.
extern TAboutVelmora *AboutVelmora;
