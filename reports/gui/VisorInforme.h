#pragma once

#include <memory>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;
class QToolBar;

namespace vorlu {

class DocumentoInforme;

// The sheet of a report the viewer shows, drawn at the viewer's zoom.
class HojaInforme : public QWidget
{
    Q_OBJECT
public:
    explicit HojaInforme(QWidget* parent = nullptr);
    void mostrar(std::shared_ptr<const DocumentoInforme> documento, int hoja, double zoom);
    int hoja() const { return m_hoja; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<const DocumentoInforme> m_documento;
    int m_hoja = 0;
    double m_zoom = 1.0;
};

// The report viewer: one sheet at a time with page navigation, zoom, and the
// print and export commands (the window connects the last two).
class VisorInforme : public QWidget
{
    Q_OBJECT
public:
    explicit VisorInforme(QWidget* parent = nullptr);

    // Shows a document from its first sheet; it keeps its own hold on it.
    void setDocumento(std::shared_ptr<const DocumentoInforme> documento);
    std::shared_ptr<const DocumentoInforme> documento() const { return m_documento; }

    int hoja() const { return m_hoja; }
    int hojas() const;
    void irAHoja(int hoja);
    // Zoom: 0 fits the page width, -1 the whole page, else a percentage.
    void setZoom(int zoom);
    double zoomEfectivo() const { return m_zoomEfectivo; }

    QToolBar* barra = nullptr;
    QAction* cmdPrimera = nullptr;
    QAction* cmdAnterior = nullptr;
    QAction* cmdSiguiente = nullptr;
    QAction* cmdUltima = nullptr;
    QComboBox* cboZoom = nullptr;
    QAction* cmdImprimir = nullptr;
    QAction* cmdExportar = nullptr;
    QLabel* lblPagina = nullptr;
    HojaInforme* pagina = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void actualizar();

    std::shared_ptr<const DocumentoInforme> m_documento;
    QScrollArea* m_area = nullptr;
    int m_hoja = 0;
    int m_zoom = 0;
    double m_zoomEfectivo = 1.0;
};

} // namespace vorlu
