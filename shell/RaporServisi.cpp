// The report runner: the one report engine, the catalogue layouts and the report files.
#include "RaporServisi.h"
#include "Dmo.h"
#include "TfrmRaporListesi.h"

#include "platform/db/StoredProc.h"
#include "platform/db/TransactionScope.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QFileInfo>

namespace
{

// A window's dataset as the rows of a report slot; moving to a row moves the dataset, so that its
// detail datasets follow.
class VeriKaynagi : public kivra::report::DataSource
{
public:
    // Not owned; null marks an empty slot, which reports no fields, no rows and current row -1.
    kivra::db::DataSet* veri = nullptr;
    // The dataset rows the report shows, in order, when only some are shown.
    std::optional<QList<int>> satirlar;
    QStringList fields() const override { return veri ? veri->fieldNames() : QStringList(); }
    int columnOf(const QString& field) const override { return veri ? veri->fieldIndex(field) : -1; }
    int rowCount() const override
    {
        if (!veri || !veri->isOpen()) return 0;
        return satirlar ? int(satirlar->size()) : veri->rowCount();
    }
    // With a row choice this is the position inside the choice, and -1 when the dataset stands on
    // a row that was not chosen.
    int currentRow() const override
    {
        if (!veri) return -1;
        return satirlar ? int(satirlar->indexOf(veri->currentRow())) : veri->currentRow();
    }
    QVariant value(int row, int column) const override { return veri->value(satir(row), column); }
    void moveTo(int row) override
    {
        // Skips the move when the dataset is already there, so its detail datasets are not
        // disturbed for nothing.
        if (veri && satir(row) != veri->currentRow()) veri->setCurrentRow(satir(row));
    }
    // Turns a report row into a dataset row: with satirlar {4, 7, 9}, report row 1 is dataset row
    // 7 and report row 3 gives -1. Without a choice both numbers are the same.
    int satir(int row) const { return satirlar ? satirlar->value(row, -1) : row; }
};

// Names registered with the engine by RaporDegiskenleri; RaporDegeri supplies their values by
// comparing upper-case forms, so a name added here needs a branch there.
const char* const kDegiskenler[] = {"FormKodu",      "DokumanKodu", "DokumanGrubu", "DokumanTipi",
                                    "DokumanTanimi", "YayinTarihi", "RevizyonNo",   "RevizyonTarihi"};

QString kisaTarih(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// A report code names a file of the report folder: a bare name, nothing that leaves the folder.
bool gecerliRaporKodu(const QString& kod)
{
    if (kod.isEmpty()) return true; // no layout: the missing-file message follows
    // The code is later joined to a folder with a slash, so separators, the two dot names and a
    // colon, which can introduce a drive on Windows, would let the path point elsewhere.
    if (kod == QLatin1String(".") || kod == QLatin1String("..") || kod.contains(u'/') ||
        kod.contains(u'\\') || kod.contains(u':'))
        return false;
    for (const QChar c : kod)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

} // namespace

RaporServisi::RaporServisi(TDmo& dmo) : dmo_(dmo) {}

RaporServisi::~RaporServisi() = default;

void RaporServisi::birak()
{
    // The engine is dropped before the sources because its slots hold plain pointers to them.
    // Emptying the source list also matters for reuse: the next frxRep call appends a full new
    // set, and the slot index must still match the list index.
    prRaporID_.reset();
    prRaporAl_.reset();
    frxRep_.reset();
    raporKaynaklari_.clear();
}

// Creates the engine on first use together with one source per slot, so raporKaynaklari_ is filled
// only after this has run. The handlers capture this service and route dialogs, questions, errors,
// variable values and mail settings back through it.
kivra::report::Report& RaporServisi::frxRep()
{
    if (!frxRep_) {
        frxRep_ = std::make_unique<kivra::report::Report>();
        frxRep_->showModal = [this](QDialog* dialog) { return dmo_.ui().showModal(dialog); };
        frxRep_->ask = [this](const QString& text) { return dmo_.ui().question(text) == QMessageBox::Yes; };
        frxRep_->message = [this](const QString& text) { dmo_.ui().error(text); };
        frxRep_->valueHandler = [this](const QString& ad, QVariant& deger) { RaporDegeri(ad, deger); };
        frxRep_->previewHandler = [this](kivra::report::Report& rapor) { RaporOnizlemeHazirla(rapor.mail); };
        for (int i = 0; i < kivra::report::Report::SlotCount; ++i)
            raporKaynaklari_.push_back(std::make_unique<VeriKaynagi>());
    }
    return *frxRep_;
}

void RaporServisi::RaporOnizlemeHazirla(kivra::report::MailSettings& m)
{
    // The user's personal mail parameters, fresh from the database; the password from the protected store.
    dmo_.Kisisel();
    // Read only after Kisisel has refreshed the login state. The texts are cut to fixed lengths,
    // and a port of zero or less becomes 25, the standard SMTP port.
    m.fromAddress = dmo_.Oturum.MailGonderen.left(40);
    m.fromName = dmo_.Oturum.MailGonderenAdi.left(35);
    m.host = dmo_.Oturum.MailHost.left(40);
    m.port = dmo_.Oturum.MailPort > 0 ? dmo_.Oturum.MailPort : 25;
    m.password = dmo_.Oturum.MailParola;
    m.login = dmo_.Oturum.MailKullanici.left(40);
    m.company = dmo_.Oturum.MailSirketAdi.left(50);
}

// Points the engine's slots at the given datasets. Slots from adet on, and those past the end of
// the list, are emptied, so no dataset of an earlier report stays bound.
void RaporServisi::raporSlotlari(const QList<kivra::db::DataSet*>& veriler, int adet)
{
    // Must come first: this call creates the sources indexed below.
    auto& rapor = frxRep();
    for (int i = 0; i < kivra::report::Report::SlotCount; ++i) {
        // The cast holds because frxRep puts nothing but VeriKaynagi objects into the list.
        auto* kaynak = static_cast<VeriKaynagi*>(raporKaynaklari_[size_t(i)].get());
        kaynak->veri = i < adet ? veriler.value(i) : nullptr;
        // The chosen rows are copied here, so RaporSatirlari has to be called before the report is
        // prepared; a later call does not change a slot already filled. The reset removes the
        // choice of the dataset that used this slot before.
        kaynak->satirlar.reset();
        if (kaynak->veri && satirSecimleri_.contains(kaynak->veri))
            kaynak->satirlar = satirSecimleri_.value(kaynak->veri);
        rapor.setSource(i, kaynak->veri ? kaynak : nullptr);
    }
}

void RaporServisi::RaporDegiskenleri()
{
    auto& rapor = frxRep();
    // Clearing first keeps repeated preparations from registering the names twice.
    rapor.clearVariables();
    for (const char* ad : kDegiskenler)
        rapor.addVariable(QLatin1String(ad));
}

// Answers from the fields of the report list form, so the values describe the layout that form
// last held. An unknown name leaves deger as it came.
void RaporServisi::RaporDegeri(const QString& ad, QVariant& deger)
{
    const auto* liste = dmo_.form<TfrmRaporListesi>();
    // Makes the match independent of case. QString's conversion ignores the system locale, so a
    // Turkish setting does not turn "i" into a dotted capital and "RevizyonTarihi" still matches.
    const QString a = ad.toUpper();
    if (a == QLatin1String("FORMKODU"))
        deger = liste->RaporKodu;
    else if (a == QLatin1String("FORMTANIMI") || a == QLatin1String("DOKUMANTANIMI"))
        deger = liste->RaporTanimi;
    else if (a == QLatin1String("DOKUMANKODU"))
        deger = liste->DokumanKodu;
    else if (a == QLatin1String("DOKUMANGRUBU"))
        deger = liste->DokumanGrubu;
    else if (a == QLatin1String("DOKUMANTIPI"))
        deger = liste->DokumanTipi;
    else if (a == QLatin1String("YAYINTARIHI"))
        deger = kisaTarih(liste->YayinTarihi); // no date prints empty, not a date of 1899
    else if (a == QLatin1String("REVIZYONNO"))
        deger = liste->RevizyonNo;
    else if (a == QLatin1String("REVIZYONTARIHI"))
        deger = kisaTarih(liste->RevizyonTarihi);
}

void RaporServisi::RaporGoster(int id, int mod, kivra::db::DataSet* d1, kivra::db::DataSet* d2,
                               kivra::db::DataSet* d3, kivra::db::DataSet* d4, kivra::db::DataSet* d5)
{
    // The engine is shared, so names given by an earlier sixteen-slot report would remain; the
    // empty list passed below sets none.
    frxRep().resetSlotNames();
    RaporGoster16(id, mod, {}, {d1, d2, d3, d4, d5});
}

// Reads the catalogue row, binds the slots, then previews the stored design (mode 1) or opens the
// designer and writes the result back to the same row (mode 2). A missing row or an unreadable
// design ends with a message.
void RaporServisi::RaporGoster16(int id, int mod, const QStringList& adlar,
                                 const QList<kivra::db::DataSet*>& veriler)
{
    auto& rapor = frxRep();
    // Done before any early return, so a failed run does not leave the previous layout in the
    // engine.
    rapor.clear();
    // Only the row asked for is read, with its design.
    kivra::db::DataSet katalog(nullptr, QStringLiteral("pData"));
    katalog.setSelectSql(QStringLiteral("SELECT * FROM RAPORLISTESI WHERE ID = :ID"));
    // Names the table and key that the save at the end of design mode writes to.
    katalog.setUpdateTable(QStringLiteral("RAPORLISTESI"), {QStringLiteral("ID")});
    katalog.setParam(QStringLiteral("ID"), id);
    if (!katalog.open() || katalog.isEmpty()) {
        dmo_.ui().information(QStringLiteral("Rapor Dosyası Bulunamamıştır....İşlem İptal Edilmiştir..."));
        return;
    }
    raporSlotlari(veriler, kivra::report::Report::SlotCount);
    for (int i = 0; i < adlar.size() && i < kivra::report::Report::SlotCount; ++i)
        rapor.setSlotName(i, adlar[i]);
    const bool tekil = katalog.value(QStringLiteral("TEKIL")).toInt() == 1;
    // Sets the same source on slot 0 again, this time with the single-record flag; it has to
    // follow raporSlotlari, which sets the slot without it.
    rapor.setSource(0, rapor.source(0), tekil);
    const QVariant tasarim = katalog.value(QStringLiteral("RAPOR"));
    QString hata;
    if (mod == 1) {
        // Printing needs a stored design, whereas mode 2 accepts a missing one and starts the
        // designer from the cleared layout.
        if (tasarim.isNull() || tasarim.toByteArray().isEmpty()) {
            dmo_.ui().information(QStringLiteral("Rapor Tasarımı Yapılmamış..."));
            return;
        }
        if (!rapor.loadFromBytes(tasarim.toByteArray(), &hata)) {
            dmo_.ui().error(hata);
            return;
        }
        RaporDegiskenleri();
        rapor.showPreview();
    } else if (mod == 2) {
        if (!tasarim.isNull() && !tasarim.toByteArray().isEmpty() &&
            !rapor.loadFromBytes(tasarim.toByteArray(), &hata)) {
            dmo_.ui().error(hata);
            return;
        }
        RaporDegiskenleri();
        bool kaydedildi = false;
        // A false result ends here without a question or a message, and the catalogue row is left
        // untouched.
        if (!rapor.design(nullptr, false, &kaydedildi)) return;
        // "Kaydet" in the designer already said yes: nothing is asked again.
        if (kaydedildi || dmo_.ui().question(QStringLiteral(
                              "Rapor Tasarımında Değişiklik Olmuştur...Değişilikler Kayıt Edilsin mi?...")) ==
                              QMessageBox::Yes) {
            if (katalog.edit()) {
                katalog.setValue(QStringLiteral("RAPOR"), rapor.saveToBytes());
                kivra::db::postAlone(&katalog);
            }
        } else {
            dmo_.ui().information(QStringLiteral("Rapor Tasarım Değişiklikleri Kayıt Edilmemiştir..."));
        }
    }
}

// Loads a layout's file settings into the login state. When the procedure fails, all four values
// are reset, so callers can test RaporKodu for emptiness and never meet the values of an earlier
// layout. Flags are reduced to 0 or 1: an output of 5 is stored as 1.
void RaporServisi::raporAl(int id)
{
    if (!prRaporAl_)
        prRaporAl_ = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QStringLiteral("SP_RAPORAL"), QStringList{QStringLiteral("ID")}, true);
    prRaporAl_->setParam(QStringLiteral("ID"), id);
    const bool ok = prRaporAl_->exec();
    dmo_.Oturum.RaporTekKayit = ok && prRaporAl_->out(QStringLiteral("RAPORTEKIL")).toInt() != 0 ? 1 : 0;
    dmo_.Oturum.RaporDosyaRaporu = ok && prRaporAl_->out(QStringLiteral("RAPORSERVER")).toInt() != 0 ? 1 : 0;
    dmo_.Oturum.RaporKlasoru = ok ? prRaporAl_->outText(QStringLiteral("RAPORYOLU")).left(255) : QString();
    dmo_.Oturum.RaporKodu = ok ? prRaporAl_->outText(QStringLiteral("RAPORKODU")).left(30) : QString();
}

// The prepared procedure is created once and reused until birak. A failed call gives 0, the same
// as no default.
int RaporServisi::varsayilanRaporID(int formKodu, const QString& sicilNo)
{
    if (!prRaporID_)
        prRaporID_ = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QStringLiteral("SP_RAPORID"),
            QStringList{QStringLiteral("RAPID"), QStringLiteral("SSNO")}, true);
    prRaporID_->setParam(QStringLiteral("RAPID"), formKodu);
    prRaporID_->setParam(QStringLiteral("SSNO"), sicilNo);
    return prRaporID_->exec() ? prRaporID_->out(QStringLiteral("IDX")).toInt() : 0;
}

void RaporServisi::RaporID(int formKodu, const QString& sicilNo)
{
    raporAl(varsayilanRaporID(formKodu, sicilNo));
}

namespace
{

// Gives the id column of the first row the query returns; 0 stands for both a failed query and no
// row.
int ilkRapor(const QSqlDatabase& db, int formKodu)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT raporid,id FROM raporlistesi where raporid=:idx"));
    q.bindValue(QStringLiteral(":idx"), formKodu);
    return q.exec() && q.next() ? q.value(1).toInt() : 0;
}

} // namespace

void RaporServisi::RaporIlk(int formKodu)
{
    raporAl(ilkRapor(dmo_.pData(), formKodu));
}

int RaporServisi::VarsayilanRapor(int formKodu)
{
    // Zero or less counts as no default: a result of 0 leads to the catalogue query, while 12 is
    // returned without it.
    const int id = varsayilanRaporID(formKodu, dmo_.Oturum.KullaniciSicilNo);
    return id > 0 ? id : ilkRapor(dmo_.pData(), formKodu);
}

// Works out the file path, binds the slots and loads the file into the engine. True means the
// engine is ready for the next step, which in mode 2 includes an empty layout for a file still to
// be designed. False means an invalid code, a failed load, or a missing file outside mode 2.
bool RaporServisi::raporDosyasiHazirla(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler,
                                       int adet, int tekil, int server, const QString& raporKlasoru,
                                       const QString& satirKlasoru, QString kod, bool ilkRaporaBak,
                                       bool degiskenler)
{
    QString klasor = satirKlasoru;
    // Without a code the user's default decides, and its single-record flag, server flag and
    // folder replace the caller's values along with the code. If the default yields no code, the
    // first layout is tried only when ilkRaporaBak is set.
    if (kod.isEmpty()) {
        RaporID(formKodu, dmo_.Oturum.KullaniciSicilNo);
        if (dmo_.Oturum.RaporKodu.isEmpty() && ilkRaporaBak) RaporIlk(formKodu);
        kod = dmo_.Oturum.RaporKodu;
        tekil = dmo_.Oturum.RaporTekKayit;
        server = dmo_.Oturum.RaporDosyaRaporu;
        klasor = dmo_.Oturum.RaporKlasoru;
    }
    auto& rapor = frxRep();
    rapor.resetSlotNames();
    raporSlotlari(veriler, adet);
    // Follows the block above because tekil may have been replaced there.
    rapor.setSource(0, rapor.source(0), tekil != 0);
    // Checked before the path is built, so a rejected code never reaches RaporDosyaYolu; the
    // engine is cleared so that the earlier layout cannot be shown in its place.
    if (!gecerliRaporKodu(kod)) {
        rapor.clear();
        dmo_.ui().error(
            QStringLiteral("Rapor kodu bir dosya adı olmalıdır; klasör ya da yol içeremez: %1").arg(kod));
        return false;
    }
    // A nonzero server flag picks the common report folder, zero the layout's own. With server 1,
    // raporKlasoru "R" and kod "K", the path is "R/K" plus the extension.
    dmo_.Oturum.RaporDosyaYolu =
        (server != 0 ? raporKlasoru : klasor) + u'/' + kod + TDmo::raporDosyaUzantisi();
    if (degiskenler) RaporDegiskenleri();
    // An empty code passes the name check but would give a path of folder and extension alone, so
    // it counts as missing here.
    const bool var = !kod.isEmpty() && TDmo::DosyaVar(dmo_.Oturum.RaporDosyaYolu);
    if (var) {
        // An existing file is loaded whatever the mode; mode matters only when the file is
        // missing.
        rapor.clear();
        QString hata;
        if (!rapor.loadFromFile(dmo_.Oturum.RaporDosyaYolu, &hata)) {
            dmo_.ui().error(hata);
            return false;
        }
        return true;
    }
    if (mod == 1) {
        dmo_.Mesaj(QStringLiteral("Lüfen Dosya Yolunun Doğruluğunu Kontrol Ediniz "),
                   QStringLiteral("veya ") + kod + QStringLiteral(" isimli Raporu Tasarlayınız..."),
                   QString());
        // Nothing of an earlier layout stays behind for a later save to write elsewhere.
        rapor.clear();
        return false;
    }
    if (mod == 2) {
        if (degiskenler)
            dmo_.Mesaj(QStringLiteral("Rapor Dosyası Bulunamamıştır....Default Rapor Atamasını Yapınız"),
                       QStringLiteral(" veya Rapor Dosyasını Hazırlayınız...: ") + kod, QString());
        else
            dmo_.Mesaj(QStringLiteral("Yeni Rapor Dosyası Tasarlanacaktır....Rapor Adı: ") + kod, QString(),
                       QString());
        // Starts from an empty layout that already carries the target path, so the designer's own
        // save goes to that file. With an empty code no path is set.
        rapor.clear();
        if (!kod.isEmpty()) rapor.setFileName(dmo_.Oturum.RaporDosyaYolu);
        return true;
    }
    // Other modes with a missing file end without a message.
    return false;
}

void RaporServisi::DosyaRaporGoster(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler,
                                    int tekil, int server, const QString& raporKlasoru,
                                    const QString& satirKlasoru, const QString& kod)
{
    // Binds five slots, falls back to the first layout and registers the report variables. The
    // result is dropped, so the caller is not told of a failure and the later display step has to
    // cope with an empty engine.
    raporDosyasiHazirla(formKodu, mod, veriler, 5, tekil, server, raporKlasoru, satirKlasoru, kod, true,
                        true);
}

void RaporServisi::DosyaRaporGoster11(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler,
                                      int tekil, int server, const QString& raporKlasoru,
                                      const QString& satirKlasoru, const QString& kod)
{
    // Binds eleven slots, with neither the first-layout fallback nor the report variables; the
    // missing-file text in mode 2 therefore announces a new report instead of asking for a
    // default.
    raporDosyasiHazirla(formKodu, mod, veriler, 11, tekil, server, raporKlasoru, satirKlasoru, kod, false,
                        false);
}

void RaporServisi::RaporuGoster()
{
    auto& rapor = frxRep();
    // Covers a preparation that failed and cleared the engine: the user has already seen its
    // message, so no blank preview follows.
    if (rapor.layout().isEmpty()) return;
    rapor.showPreview();
}

void RaporServisi::RaporuTasarla()
{
    // A file layout is saved by the designer itself, into the report's file.
    frxRep().design(nullptr, true);
}
