/*
 * Builds the fixed-size About box from its designed layout, then fills in the icon, version and
 * texts at run time.
 */
#include "about_dialog.h"

#include <QPushButton>

#include "resources.h"
#include "shown_text.h"
#include "ui_about_dialog.h"

namespace vocora {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), Ui_(std::make_unique<Ui::CAboutDlg>())
{
    PrepareTemplateDialog(*this);
    Ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Locks the size setupUi has just set, so it has to follow that call.
    setFixedSize(size());
    const QIcon icon = ProgramIcon();
    setWindowIcon(icon);
    Ui_->iconLabel->setPixmap(icon.pixmap(Ui_->iconLabel->size()));
    Ui_->versionLabel->setText(
        InReadingDirection(tr("Vocora Version %1").arg(Isolated(QStringLiteral(VOCORA_VERSION)))));
    Ui_->secondLabel->setText(InReadingDirection(tr("Word trainer")));
    connect(Ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here because unique_ptr needs the complete Ui::CAboutDlg to delete it, and the header
// only forward-declares that type.
CAboutDlg::~CAboutDlg() = default;

}  // namespace vocora
