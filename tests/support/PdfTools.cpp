#include "tests/support/PdfTools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace vorlu::test {

QString textoPDF(const QString& ruta, int pagina, bool enOrden)
{
    QStringList args{enOrden ? QStringLiteral("-raw") : QStringLiteral("-layout")};
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    args << ruta << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    // Ligatures of fonts that have them, as plain letters.
    QString texto = QString::fromUtf8(p.readAllStandardOutput());
    texto.replace(QChar(0xFB01), QLatin1String("fi"));
    texto.replace(QChar(0xFB02), QLatin1String("fl"));
    texto.replace(QChar(0xFB00), QLatin1String("ff"));
    texto.replace(QChar(0x00A0), QLatin1Char(' '));
    return texto;
}

QList<PalabraPDF> palabrasPDF(const QString& ruta, int pagina)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(pagina),
                                          QStringLiteral("-l"), QString::number(pagina), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    static const QRegularExpression palabra(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(.*?)</word>"));
    QList<PalabraPDF> palabras;
    auto it = palabra.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
        palabras.append({m.captured(5), QRectF(a, b)});
    }
    return palabras;
}

int paginasPDF(const QString& ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {ruta});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    const QRegularExpression re(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList fuentesPDF(const QString& ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {ruta});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    QStringList lineas =
        QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lineas.mid(2);
}

QList<PaginaParaules> paraulesPDF(const QString& ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), ruta, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QList<PaginaParaules> pagines;
    QXmlStreamReader xml(p.readAllStandardOutput());
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        const auto num = [&](const char* nom) { return a.value(QLatin1String(nom)).toDouble(); };
        if (xml.name() == QLatin1String("page")) {
            pagines.append({QSizeF(num("width"), num("height")), {}});
        } else if (xml.name() == QLatin1String("word") && !pagines.isEmpty()) {
            const double alt = pagines.last().mida.height();
            const QRectF caixa(QPointF(num("xMin"), alt - num("yMax")), QPointF(num("xMax"), alt - num("yMin")));
            pagines.last().paraules.append({xml.readElementText(), caixa});
        }
    }
    return pagines;
}

QString pdfsig(const QString& ruta, const QString& carpetaNss)
{
    QProcess p;
    p.start(QStringLiteral("pdfsig"), {QStringLiteral("-nssdir"), carpetaNss, ruta});
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

} // namespace vorlu::test
