// The operations of the data module that forward to its services.
#include "Dmo.h"
#include "NumaraServisi.h"
#include "PencereServisi.h"
#include "RaporServisi.h"
#include "YetkiServisi.h"

#include "platform/report/Report.h"

// Passes the data module's operations on to the services for rights, windows, numbering and
// reports, so windows need to know just TDmo. Arguments go through unchanged and results come
// straight back; no checks or state are added here. Instance operations dereference the service
// pointers held by TDmo, so these must be set before the first call. Static operations go to
// static functions of the service classes and need no instance.
Yetki TDmo::YetkiOku(int formKodu)
{
    return yetkiler_->YetkiOku(formKodu);
}

void TDmo::YetkiMenu(QMenu* menu, int formKodu)
{
    yetkiler_->YetkiMenu(menu, formKodu);
}

Yetki TDmo::TemelYetkiOku(int formKodu)
{
    return yetkiler_->TemelYetkiOku(formKodu);
}

// Takes the dataset together with the caller's right value; the service's answer is returned as it
// is, for the caller to act on.
bool TDmo::Ekleme(kivra::db::DataSet* dataSet, int hak)
{
    return yetkiler_->Ekleme(dataSet, hak);
}

bool TDmo::Duzeltme(kivra::db::DataSet* dataSet, int hak)
{
    return yetkiler_->Duzeltme(dataSet, hak);
}

bool TDmo::Silme(kivra::db::DataSet* dataSet, int hak)
{
    return yetkiler_->Silme(dataSet, hak);
}

// The header gives the second and third line empty defaults, so a one-line message arrives here as
// one text and two empty strings.
void TDmo::Mesaj(const QString& satir1, const QString& satir2, const QString& satir3)
{
    pencereler_->Mesaj(satir1, satir2, satir3);
}

void TDmo::FormAktif()
{
    pencereler_->FormAktif();
}

void TDmo::FormPosition(QWidget* window, int formCode)
{
    pencereler_->FormPosition(window, formCode);
}

void TDmo::FormPositionWrite(QWidget* window, int formCode)
{
    pencereler_->FormPositionWrite(window, formCode);
}

void TDmo::TusKontrol(int key)
{
    pencereler_->TusKontrol(key);
}

void TDmo::FormAc(int kod)
{
    pencereler_->FormAc(kod);
}

void TDmo::SonKullanilanYaz(int kod, const QString& tanim)
{
    pencereler_->SonKullanilanYaz(kod, tanim);
}

QDateTime TDmo::SunucuZamani()
{
    return pencereler_->SunucuZamani();
}

void TDmo::GridSkin(kivra::widgets::DataGrid* grid)
{
    pencereler_->GridSkin(grid);
}

// Static, like the other toolbar helpers, so it works without the global Dmo.
void TDmo::ToolBarSagaYasla(QWidget* panel, QWidget* toolBar)
{
    PencereServisi::ToolBarSagaYasla(panel, toolBar);
}

void TDmo::ToolBarOrtala(QWidget* panel, QWidget* toolBar)
{
    PencereServisi::ToolBarOrtala(panel, toolBar);
}

void TDmo::ToolBarlarOrtala(QWidget* panel, QWidget* toolBar, QWidget* second, QWidget* third)
{
    PencereServisi::ToolBarlarOrtala(panel, toolBar, second, third);
}

// The table, order field and key field are all QString, so the compiler does not notice when two
// of them are swapped. Keep the argument order equal to the service's.
void TDmo::SQLOlustur(kivra::db::DataSet* dataSet, const QString& table, int mode, const QString& orderField,
                      const QString& keyField)
{
    PencereServisi::SQLOlustur(dataSet, table, mode, orderField, keyField);
}

void TDmo::TabloSQLHazirla(kivra::db::DataSet* dataSet, const QString& table, const QString& orderField,
                           int flag)
{
    PencereServisi::TabloSQLHazirla(dataSet, table, orderField, flag);
}

bool TDmo::DosyaVar(const QString& path)
{
    return PencereServisi::DosyaVar(path);
}

void TDmo::YardimGoster(int formCode)
{
    pencereler_->YardimGoster(formCode);
}

void TDmo::StilleriUygula(const QString& grupSkin, const QString& sayfaSkin, int barStilNo)
{
    pencereler_->StilleriUygula(grupSkin, sayfaSkin, barStilNo);
}

QString TDmo::OtomatikNo(int seriNo)
{
    return numaralar_->OtomatikNo(seriNo);
}

// Static, unlike OtomatikNo: padding a number needs no numbering service.
QString TDmo::SifirDoldur(int genislik, qint64 sayi)
{
    return NumaraServisi::SifirDoldur(genislik, sayi);
}

kivra::report::Report& TDmo::frxRep()
{
    return raporlar_->frxRep();
}

// Returns the mail settings inside the same report object that frxRep() gives. A change made
// through this reference is therefore seen by the report runner without being handed over.
kivra::report::MailSettings& TDmo::MailExport()
{
    return raporlar_->frxRep().mail;
}

// Datasets left out by the caller arrive as null: a call with two datasets passes d3, d4 and d5 as
// nullptr.
void TDmo::RaporGoster(int id, int mod, kivra::db::DataSet* d1, kivra::db::DataSet* d2,
                       kivra::db::DataSet* d3, kivra::db::DataSet* d4, kivra::db::DataSet* d5)
{
    raporlar_->RaporGoster(id, mod, d1, d2, d3, d4, d5);
}

void TDmo::RaporGoster16(int id, int mod, const QStringList& adlar, const QList<kivra::db::DataSet*>& veriler)
{
    raporlar_->RaporGoster16(id, mod, adlar, veriler);
}

// The two folders and the code are adjacent QString arguments, so a swapped pair would still
// compile.
void TDmo::DosyaRaporGoster(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int tekil,
                            int server, const QString& raporKlasoru, const QString& satirKlasoru,
                            const QString& kod)
{
    raporlar_->DosyaRaporGoster(formKodu, mod, veriler, tekil, server, raporKlasoru, satirKlasoru, kod);
}

void TDmo::DosyaRaporGoster11(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int tekil,
                              int server, const QString& raporKlasoru, const QString& satirKlasoru,
                              const QString& kod)
{
    raporlar_->DosyaRaporGoster11(formKodu, mod, veriler, tekil, server, raporKlasoru, satirKlasoru, kod);
}

void TDmo::RaporuGoster()
{
    raporlar_->RaporuGoster();
}

void TDmo::RaporuTasarla()
{
    raporlar_->RaporuTasarla();
}

void TDmo::RaporID(int formKodu, const QString& sicilNo)
{
    raporlar_->RaporID(formKodu, sicilNo);
}

void TDmo::RaporIlk(int formKodu)
{
    raporlar_->RaporIlk(formKodu);
}

int TDmo::VarsayilanRapor(int formKodu)
{
    return raporlar_->VarsayilanRapor(formKodu);
}

void TDmo::RaporDegiskenleri()
{
    raporlar_->RaporDegiskenleri();
}

// The value is a non-const reference, which lets the service write its answer into the caller's
// variable.
void TDmo::RaporDegeri(const QString& ad, QVariant& deger)
{
    raporlar_->RaporDegeri(ad, deger);
}

// The settings are passed by reference, so what the service fills in lands in the caller's object.
void TDmo::RaporOnizlemeHazirla(kivra::report::MailSettings& mail)
{
    raporlar_->RaporOnizlemeHazirla(mail);
}
