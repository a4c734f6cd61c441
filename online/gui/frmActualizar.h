#pragma once

#include <functional>
#include <memory>
#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vorlu {

class cFTP;

// The update window: "Iniciar" downloads and installs the edition's new version
// (online/mActualitzar.h); the panel and the bar follow the download.
class frmActualizar : public QDialog
{
public:
    explicit frmActualizar(QWidget* owner = nullptr);
    ~frmActualizar() override;

    QLabel* lblActu;
    QPushButton* cmdIniciar;
    QLineEdit* txtPanel;
    QProgressBar* pb;

    void cmdIniciar_Click();
    void mFTP_FileTransferProgress(qint32 lCurrentBytes, qint32 lTotalBytes);
    void mFTP_EstatFTP(const QString& Miss);

    // True while an update runs: "Iniciar" is disabled and the window stays open.
    bool enCurs() const { return m_enCurs; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<cFTP> mFTP;
    bool m_enCurs = false;
};

// What ends the program after a successful update (by default the application
// leaves its event loops at once); tests install their own. An empty function
// brings the default back.
void setFiPrograma(std::function<void()> fi);

// Installs the update window in place of its stand-in.
void registrarFrmActualizar();

} // namespace vorlu
