#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

// Hostile files for every reader of outside files and stored blobs: each small, each built to make a
// careless reader crash, hang or run out of memory. The tests feed them to their readers; the readers
// benchmark times the worst of each.
namespace dusman
{

struct Dosya {
    QString okuyucu; // "xls", "dxf", "hpgl", "svgz", "resim", "pdf", "xlsx", "csv", "metin", "html"
    QString ad;      // what makes it hostile
    QString uzanti;  // the file's extension
    QByteArray veri;
    bool reddedilir = true; // refused; else read within its bounds (a drawing's angles are reduced)
};

// Every hostile file of the platform readers (workbooks, drawings, pictures, PDF, table import).
QList<Dosya> platformDosyalari();
// Rich-text contents: containers and HTML text.
QList<Dosya> metinDosyalari();

// A compound file holding one "Workbook" stream (the workbook format's container).
QByteArray bilesikDosya(const QByteArray& akis);
// A BIFF8 record, split into CONTINUE records where it is longer than one may be.
QByteArray kayit(quint16 id, const QByteArray& govde);
// A workbook stream of one sheet whose cell records are `hucreler`.
QByteArray calismaKitabi(const QByteArray& hucreler);

// Feeds a platform file to its reader, as the program reads it (a file of `klasor` where the reader
// takes a path). True when the reader refused it; `mesaj` gets what the user would read.
bool platformOkuyucusunaVer(const Dosya& d, const QString& klasor, QString* mesaj);

} // namespace dusman
