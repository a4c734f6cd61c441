#pragma once

#include <memory>
#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace vorlu {

class cFTP;

// The update window: "Iniciar" downloads and installs the edition's new version
// (online/mActualitzar.h); the panel and the bar follow the download. While it
// runs, "Cancel·lar" takes the place of "Iniciar"; it, Escape and closing the
// window stop the download or the extraction, and the update is rolled back.
class frmActualizar : public QDialog
{
public:
    explicit frmActualizar(QWidget* owner = nullptr);
    ~frmActualizar() override;

    QLabel* lblActu;
    QPushButton* cmdIniciar;
    QPushButton* cmdCancelar;
    QLineEdit* txtPanel;
    QProgressBar* pb;

    void cmdIniciar_Click();
    // After an update that has been done: tells the user that the program must
    // start again and ends it (AcabarPrograma).
    void Acabada();
    void cmdCancelar_Click();
    void mFTP_FileTransferProgress(qint64 lCurrentBytes, qint64 lTotalBytes);
    void mFTP_EstatFTP(const QString& Miss);

    // The download client as "Iniciar" makes it: its events handled by the window,
    // the progress at most about 20 times a second.
    std::unique_ptr<cFTP> nouFTP();

    // True while an update runs: "Iniciar" is disabled and hidden, and the window
    // stays open until the update has ended.
    bool enCurs() const { return m_enCurs; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<cFTP> mFTP;
    bool m_enCurs = false;
    bool m_tancarEnAcabar = false; // closed or Escape while it ran
};

// Installs the update window in place of its stand-in.
void registrarFrmActualizar();

} // namespace vorlu
