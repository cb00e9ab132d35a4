// The About box.
#include "shell/about_dialog.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QtGlobal>

#include "platform/dialog_ids.h"
#include "platform/prompter.h"
#include "platform/qt_dialog_items.h"
#include "shell/about_ids.h"
#include "ui_AboutBox.h"

#ifndef VT_VERSION
#error "VT_VERSION (the project's version) is set by the build"
#endif

namespace vt {

// Fills the box once, at construction: the title and version texts are set on controls looked up
// by id, and a control whose lookup gives null is skipped.
AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AboutBox>()) {
  // Creates the controls, so it must run before the lookups below.
  ui_->setupUi(this);
  if (auto* title = GetDlgItemAs<QLabel>(this, AboutBox::kTitle)) {
    title->setText(QString::fromUtf8(szAppDescr.data(), static_cast<qsizetype>(szAppDescr.size())));
    QFont font = title->font();
    // Scales the template's own size: 10 points become 16.
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    title->setFont(font);
  }
  if (auto* version = GetDlgItemAs<QLabel>(this, AboutBox::kVersion)) version->setText(versionText());
  if (auto* ok = GetDlgItemAs<QPushButton>(this, kOk))
    connect(ok, &QPushButton::clicked, this, &AboutDialog::accept);
}

// Defined here because unique_ptr needs the complete Ui::AboutBox to delete it; the header only
// forward-declares it.
AboutDialog::~AboutDialog() = default;

QString AboutDialog::versionText() {
  QString text = QStringLiteral("Version %1, built with Qt %2")
                     .arg(QStringLiteral(VT_VERSION), QStringLiteral(QT_VERSION_STR));
  // qVersion() asks the Qt library loaded at run time, while QT_VERSION_STR was fixed at compile
  // time.
  const QString running = QString::fromLatin1(qVersion());
  if (running != QStringLiteral(QT_VERSION_STR))
    text += QStringLiteral(", running on Qt %1").arg(running);
  return text;
}

}  // namespace vt
