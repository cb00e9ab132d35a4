// The About box: the program's title, what it is and the version of this build.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class AboutBox;
}

namespace vt {

// Modal; OK (id 1) closes it.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
  ~AboutDialog() override;

  // "Version 2.02, built with Qt 6.4.2" and, when it differs, the Qt the program runs on.
  static QString versionText();

 private:
  std::unique_ptr<Ui::AboutBox> ui_;
};

}  // namespace vt
