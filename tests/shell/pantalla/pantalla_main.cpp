#include <cstdio>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtMath>

#include "tests/shell/pantalla/Pantalles.h"
#include "tests/support/ProvesAmbFinestres.h"

namespace vorlu::test {

namespace {

// A laptop's or netbook's screens at 100 %, 125 % and 150 %, and a large one
// under a panel: the scales a desktop offers on each, those that leave at least
// 800 x 480 of the program's pixels (1024 x 600 at 150 % and 1024 x 576 at 125 %
// leave less). Where every window is whole at 100 %, it must stay so.
const Pantalla kPantalles[] = {
    {"1366x768", 1366, 768, 1.0, 0, Exigencia::Sencera},
    {"1366x768_125", 1366, 768, 1.25, 0, Exigencia::Abastable},
    {"1366x768_150", 1366, 768, 1.5, 0, Exigencia::Abastable},
    {"1280x800", 1280, 800, 1.0, 0, Exigencia::Sencera},
    {"1280x800_125", 1280, 800, 1.25, 0, Exigencia::Abastable},
    {"1280x800_150", 1280, 800, 1.5, 0, Exigencia::Abastable},
    {"1280x720", 1280, 720, 1.0, 0, Exigencia::Abastable},
    {"1280x720_125", 1280, 720, 1.25, 0, Exigencia::Abastable},
    {"1280x720_150", 1280, 720, 1.5, 0, Exigencia::Abastable},
    {"1024x600", 1024, 600, 1.0, 0, Exigencia::Abastable},
    {"1024x600_125", 1024, 600, 1.25, 0, Exigencia::Abastable},
    {"1024x576", 1024, 576, 1.0, 0, Exigencia::Abastable},
    {"1920x1080_150", 1920, 1080, 1.5, 32, Exigencia::Sencera},
};

// The offscreen platform's one screen with the panel's rows taken off its foot
// (that platform has no panels), no frames of its own (the tests add a window
// manager's frame).
QByteArray configuracio(const Pantalla& p)
{
    const int alcada = p.alcada - qRound(p.plafo * p.escala);
    return QStringLiteral(R"({
    "synchronousWindowSystemEvents": false,
    "windowFrameMargins": false,
    "screens": [ { "name": "pantalla", "x": 0, "y": 0, "width": %1, "height": %2,
                   "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 } ]
})")
        .arg(p.amplada)
        .arg(alcada)
        .toUtf8();
}

} // namespace

const Pantalla* pantallaDeLaProva()
{
    const QByteArray nom = qgetenv("VORLU_PANTALLA");
    if (nom.isEmpty())
        return &kPantalles[0];
    for (const Pantalla& p : kPantalles)
        if (nom == p.nom)
            return &p;
    return nullptr;
}

QRect areaLliure(const Pantalla& p)
{
    return QRect(0, 0, qRound(p.amplada / p.escala), qRound(p.alcada / p.escala) - p.plafo);
}

} // namespace vorlu::test

// The windows' tests on the screen VORLU_PANTALLA names (Pantalles.h): the
// offscreen platform with that screen, scaled as the desktop scales it; the
// application as the start-up sets it, with the program folder's Tahoma (a
// window of text is a hundred pixels taller in the system's fallback font); on
// the offscreen platform, its windows never exposed (tests/support/SenseExposar.h,
// linked in).
int main(int argc, char** argv)
{
    const vorlu::test::Pantalla* pantalla = vorlu::test::pantallaDeLaProva();
    if (!pantalla) {
        std::fprintf(stderr, "VORLU_PANTALLA names no screen of the table\n");
        return 2;
    }
    QTemporaryDir carpeta;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        QFile config(carpeta.filePath(QStringLiteral("pantalla.json")));
        if (!carpeta.isValid() || !config.open(QIODevice::WriteOnly) ||
            config.write(vorlu::test::configuracio(*pantalla)) < 0)
            return 2;
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(pantalla->escala));
    return vorlu::test::provesAmbFinestres(argc, argv, QStringLiteral(VORLU_PROGRAM_DIR "/Tahoma.ttf"));
}
