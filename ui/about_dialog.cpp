/*
 * Fills a fixed-size dialog from its generated layout, with the program's icon and version, and
 * closes it as accepted on OK.
 */
#include "about_dialog.h"

#include <QPushButton>

#include "resources.h"
#include "ui_about_dialog.h"

namespace vocora {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), Ui_(std::make_unique<Ui::CAboutDlg>())
{
    PrepareTemplateDialog(*this);
    Ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // Comes after setupUi, which gives the dialog the size frozen here.
    setFixedSize(size());
    const QIcon icon = ProgramIcon();
    setWindowIcon(icon);
    Ui_->iconLabel->setPixmap(icon.pixmap(Ui_->iconLabel->size()));
    Ui_->versionLabel->setText(tr("Vocora Version %1").arg(QStringLiteral(VOCORA_VERSION)));
    Ui_->secondLabel->setText(tr("Word trainer"));
    connect(Ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// Defined here, where Ui::CAboutDlg is a complete type, as unique_ptr needs to delete it.
CAboutDlg::~CAboutDlg() = default;

}  // namespace vocora
