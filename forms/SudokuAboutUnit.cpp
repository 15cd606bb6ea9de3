#include "SudokuAboutUnit.h"

#include "DesignedLook.h"
#include "ProgramIcon.h"
#include "ProgramVersion.h"

#include <QKeyEvent>
#include <QScreen>

TAboutVelmora *AboutVelmora = nullptr;

TAboutVelmora::TAboutVelmora(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setupUi(this);
    setDesignedLook();
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    centreOnScreen();
}

void TAboutVelmora::keyPressEvent(QKeyEvent *event)
{
    // The box has no cancel button, so Escape leaves it open.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

void TAboutVelmora::setDesignedLook()
{
    setFixedSize(size());
    setFont(designedFont(QStringLiteral("MS Sans Serif"), 11));
    Panel1->setBevelInner(BevelPanel::Raised);
    Panel1->setBevelOuter(BevelPanel::Lowered);
    Panel1->setColor(palette().color(QPalette::Window));
    // Drawn for the screen's pixel ratio, so the picture stays sharp on a scaled screen.
    Image1->setPixmap(programIcon().pixmap(Image1->size(), devicePixelRatioF()));
    Version->setText(tr("Version:   %1").arg(QLatin1String(ProgramVersion)));
    for (QLabel *label : {ProductName, Version, Copyright, Comments})
        label->adjustSize();
}

// Only the first showing is centred; a box once moved reopens where it was closed.
void TAboutVelmora::centreOnScreen()
{
    const QRect available = screen()->availableGeometry();
    move(available.center() - rect().center());
}
