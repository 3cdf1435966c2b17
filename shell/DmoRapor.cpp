// The report runner: the one report engine, the catalogue layouts and the report files.
#include "Dmo.h"
#include "TfrmRaporListesi.h"

#include "platform/db/StoredProc.h"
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
    // Borrowed, not owned: raporSlotlari rebinds it for each report. While it is null the source
    // has no fields, column -1, no rows and current row -1.
    kivra::db::DataSet* veri = nullptr;
    QStringList fields() const override { return veri ? veri->fieldNames() : QStringList(); }
    int columnOf(const QString& field) const override { return veri ? veri->fieldIndex(field) : -1; }
    // A closed dataset counts as empty.
    int rowCount() const override { return veri && veri->isOpen() ? veri->rowCount() : 0; }
    int currentRow() const override { return veri ? veri->currentRow() : -1; }
    // The pointer is not tested here, so a caller has to stay below rowCount(), which is 0 without
    // a dataset.
    QVariant value(int row, int column) const override { return veri->value(row, column); }
    void moveTo(int row) override
    {
        // Staying on the same row does not set it again, so the detail datasets are not moved
        // needlessly.
        if (veri && row != veri->currentRow()) veri->setCurrentRow(row);
    }
};

// Only the names are registered with the engine; RaporDegeri supplies the values, so a name added
// here needs a branch there.
const char* const kDegiskenler[] = {"FormKodu",      "DokumanKodu", "DokumanGrubu", "DokumanTipi",
                                    "DokumanTanimi", "YayinTarihi", "RevizyonNo",   "RevizyonTarihi"};

QString kisaTarih(const QDate& date)
{
    // 5 March 2024 becomes "05.03.2024"; an invalid date becomes an empty text.
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// A report code names a file of the report folder: a bare name, nothing that leaves the folder.
bool gecerliRaporKodu(const QString& kod)
{
    if (kod.isEmpty()) return true; // no layout: the missing-file message follows
    // Both kinds of slash and the colon are refused on every platform: "alt/rapor" and "C:rapor"
    // fail. Dots are refused only as the whole name, so "F12.A" passes.
    if (kod == QLatin1String(".") || kod == QLatin1String("..") || kod.contains(u'/') ||
        kod.contains(u'\\') || kod.contains(u':'))
        return false;
    for (const QChar c : kod)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

} // namespace

kivra::report::Report& TDmo::frxRep()
{
    // Built on first use. The sources are created in the same step, one for each slot, so index i
    // of raporKaynaklari_ stays slot i for as long as the engine lives.
    if (!frxRep_) {
        frxRep_ = std::make_unique<kivra::report::Report>();
        frxRep_->showModal = [this](QDialog* dialog) { return ui().showModal(dialog); };
        frxRep_->ask = [this](const QString& text) { return ui().question(text) == QMessageBox::Yes; };
        frxRep_->message = [this](const QString& text) { ui().error(text); };
        // Variable values come through this callback, which is why RaporDegiskenleri hands over
        // names without values.
        frxRep_->valueHandler = [this](const QString& ad, QVariant& deger) { RaporDegeri(ad, deger); };
        frxRep_->previewHandler = [this](kivra::report::Report& rapor) { RaporOnizlemeHazirla(rapor.mail); };
        for (int i = 0; i < kivra::report::Report::SlotCount; ++i)
            raporKaynaklari_.push_back(std::make_unique<VeriKaynagi>());
    }
    return *frxRep_;
}

void TDmo::RaporOnizlemeHazirla(kivra::report::MailSettings& m)
{
    // The user's personal mail parameters, fresh from the database; the password from the protected store.
    Kisisel();
    m.fromAddress = Oturum.MailGonderen.left(40);
    m.fromName = Oturum.MailGonderenAdi.left(35);
    m.host = Oturum.MailHost.left(40);
    // A port of 0 or below falls back to 25, the standard SMTP port; 587 is kept.
    m.port = Oturum.MailPort > 0 ? Oturum.MailPort : 25;
    m.password = Oturum.MailParola;
    m.login = Oturum.MailKullanici.left(40);
    m.company = Oturum.MailSirketAdi.left(50);
}

void TDmo::raporSlotlari(const QList<kivra::db::DataSet*>& veriler, int adet)
{
    // frxRep() has to run before the loop, because it also fills raporKaynaklari_.
    auto& rapor = frxRep();
    for (int i = 0; i < kivra::report::Report::SlotCount; ++i) {
        auto* kaynak = static_cast<VeriKaynagi*>(raporKaynaklari_[size_t(i)].get());
        // Slots from adet upwards are emptied, and value(i) gives null past the end of a short
        // list. With adet 5 and three datasets, slots 0 to 2 are bound and the rest are null.
        kaynak->veri = i < adet ? veriler.value(i) : nullptr;
        // Passing null detaches the slot, so a dataset of the previous report does not show up in
        // this one.
        rapor.setSource(i, kaynak->veri ? kaynak : nullptr);
    }
}

void TDmo::RaporDegiskenleri()
{
    auto& rapor = frxRep();
    // Cleared first, so that repeated reports do not pile up the same names.
    rapor.clearVariables();
    for (const char* ad : kDegiskenler)
        rapor.addVariable(QLatin1String(ad));
}

void TDmo::RaporDegeri(const QString& ad, QVariant& deger)
{
    const auto* liste = form<TfrmRaporListesi>();
    // QString::toUpper ignores the locale, so "FormKodu" matches "FORMKODU" under Turkish settings
    // too. A name with no branch below leaves deger as it came.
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

void TDmo::RaporGoster(int id, int mod, kivra::db::DataSet* d1, kivra::db::DataSet* d2,
                       kivra::db::DataSet* d3, kivra::db::DataSet* d4, kivra::db::DataSet* d5)
{
    // RaporGoster16 gets no names from here, and without this reset the slots would keep those of
    // an earlier report.
    frxRep().resetSlotNames();
    RaporGoster16(id, mod, {}, {d1, d2, d3, d4, d5});
}

// Shows (mod 1) or designs (mod 2) a layout stored in the catalogue row itself, unlike
// raporDosyasiHazirla, which works with files.
void TDmo::RaporGoster16(int id, int mod, const QStringList& adlar, const QList<kivra::db::DataSet*>& veriler)
{
    auto& rapor = frxRep();
    rapor.clear();
    // Only the row asked for is read, with its design.
    kivra::db::DataSet katalog(nullptr, QStringLiteral("pData"));
    katalog.setSelectSql(QStringLiteral("SELECT * FROM RAPORLISTESI WHERE ID = :ID"));
    // The table and its key are what let the design branch write the row back with edit() and
    // post().
    katalog.setUpdateTable(QStringLiteral("RAPORLISTESI"), {QStringLiteral("ID")});
    katalog.setParam(QStringLiteral("ID"), id);
    // A failed query and an unknown id end the same way, before any slot is changed.
    if (!katalog.open() || katalog.isEmpty()) {
        ui().information(QStringLiteral("Rapor Dosyası Bulunamamıştır....İşlem İptal Edilmiştir..."));
        return;
    }
    raporSlotlari(veriler, kivra::report::Report::SlotCount);
    for (int i = 0; i < adlar.size() && i < kivra::report::Report::SlotCount; ++i)
        rapor.setSlotName(i, adlar[i]);
    const bool tekil = katalog.value(QStringLiteral("TEKIL")).toInt() == 1;
    // Sets the same source again only to pass the single-record flag; it has to follow
    // raporSlotlari, which binds slot 0 without it.
    rapor.setSource(0, rapor.source(0), tekil);
    const QVariant tasarim = katalog.value(QStringLiteral("RAPOR"));
    QString hata;
    if (mod == 1) {
        if (tasarim.isNull() || tasarim.toByteArray().isEmpty()) {
            ui().information(QStringLiteral("Rapor Tasarımı Yapılmamış..."));
            return;
        }
        if (!rapor.loadFromBytes(tasarim.toByteArray(), &hata)) {
            ui().error(hata);
            return;
        }
        RaporDegiskenleri();
        rapor.showPreview();
    } else if (mod == 2) {
        // A row without a design is allowed here and opens an empty designer. A stored design that
        // does not load stops before the designer, so it cannot be overwritten by a blank one.
        if (!tasarim.isNull() && !tasarim.toByteArray().isEmpty() &&
            !rapor.loadFromBytes(tasarim.toByteArray(), &hata)) {
            ui().error(hata);
            return;
        }
        RaporDegiskenleri();
        // When the designer returns false, nothing is asked and the row stays untouched.
        if (!rapor.design()) return;
        if (ui().question(QStringLiteral(
                "Rapor Tasarımında Değişiklik Olmuştur...Değişilikler Kayıt Edilsin mi?...")) ==
            QMessageBox::Yes) {
            if (katalog.edit()) {
                katalog.setValue(QStringLiteral("RAPOR"), rapor.saveToBytes());
                katalog.post();
            }
        } else {
            ui().information(QStringLiteral("Rapor Tasarım Değişiklikleri Kayıt Edilmemiştir..."));
        }
    }
}

void TDmo::raporAl(int id)
{
    if (!prRaporAl_)
        prRaporAl_ = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QStringLiteral("SP_RAPORAL"), QStringList{QStringLiteral("ID")});
    prRaporAl_->setParam(QStringLiteral("ID"), id);
    const bool ok = prRaporAl_->exec();
    // Any nonzero output becomes 1. If the call fails, both flags become 0 and both texts empty,
    // so nothing of the previously looked-up report remains in Oturum.
    Oturum.RaporTekKayit = ok && prRaporAl_->out(QStringLiteral("RAPORTEKIL")).toInt() != 0 ? 1 : 0;
    Oturum.RaporDosyaRaporu = ok && prRaporAl_->out(QStringLiteral("RAPORSERVER")).toInt() != 0 ? 1 : 0;
    Oturum.RaporKlasoru = ok ? prRaporAl_->outText(QStringLiteral("RAPORYOLU")).left(255) : QString();
    Oturum.RaporKodu = ok ? prRaporAl_->outText(QStringLiteral("RAPORKODU")).left(30) : QString();
}

int TDmo::varsayilanRaporID(int formKodu, const QString& sicilNo)
{
    if (!prRaporID_)
        prRaporID_ = std::make_unique<kivra::db::StoredProc>(
            QStringLiteral("pData"), QStringLiteral("SP_RAPORID"),
            QStringList{QStringLiteral("RAPID"), QStringLiteral("SSNO")});
    prRaporID_->setParam(QStringLiteral("RAPID"), formKodu);
    prRaporID_->setParam(QStringLiteral("SSNO"), sicilNo);
    // A failed call gives 0, which VarsayilanRapor takes as "no default".
    return prRaporID_->exec() ? prRaporID_->out(QStringLiteral("IDX")).toInt() : 0;
}

void TDmo::RaporID(int formKodu, const QString& sicilNo)
{
    raporAl(varsayilanRaporID(formKodu, sicilNo));
}

namespace
{

int ilkRapor(int formKodu)
{
    QSqlQuery q(Dmo->pData());
    q.prepare(QStringLiteral("SELECT raporid,id FROM raporlistesi where raporid=:idx"));
    q.bindValue(QStringLiteral(":idx"), formKodu);
    // Column 1 is the catalogue id, column 0 the form code searched for; 0 means no row or a
    // failed query.
    return q.exec() && q.next() ? q.value(1).toInt() : 0;
}

} // namespace

void TDmo::RaporIlk(int formKodu)
{
    raporAl(ilkRapor(formKodu));
}

int TDmo::VarsayilanRapor(int formKodu)
{
    // The signed-in user's own default comes first; only an id of 0 or below falls back to the
    // form's catalogue entry.
    const int id = varsayilanRaporID(formKodu, Oturum.KullaniciSicilNo);
    return id > 0 ? id : ilkRapor(formKodu);
}

// Prepares the engine without showing anything; RaporuGoster or RaporuTasarla follows. True means
// a file was loaded or, in mod 2, a blank layout is ready to design.
bool TDmo::raporDosyasiHazirla(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int adet,
                               int tekil, int server, const QString& raporKlasoru,
                               const QString& satirKlasoru, QString kod, bool ilkRaporaBak, bool degiskenler)
{
    QString klasor = satirKlasoru;
    // Without a code the report is looked up, and its flags and folder replace the caller's
    // together with the code, since they belong to the same report.
    if (kod.isEmpty()) {
        RaporID(formKodu, Oturum.KullaniciSicilNo);
        if (Oturum.RaporKodu.isEmpty() && ilkRaporaBak) RaporIlk(formKodu);
        kod = Oturum.RaporKodu;
        tekil = Oturum.RaporTekKayit;
        server = Oturum.RaporDosyaRaporu;
        klasor = Oturum.RaporKlasoru;
    }
    auto& rapor = frxRep();
    rapor.resetSlotNames();
    raporSlotlari(veriler, adet);
    rapor.setSource(0, rapor.source(0), tekil != 0);
    // Checked before the code becomes part of a path, for looked-up codes as well as passed ones.
    if (!gecerliRaporKodu(kod)) {
        rapor.clear();
        ui().error(
            QStringLiteral("Rapor kodu bir dosya adı olmalıdır; klasör ya da yol içeremez: %1").arg(kod));
        return false;
    }
    // With server 1, raporKlasoru "/R" and code "F12" the path is "/R/F12" plus the extension;
    // with server 0 the folder of the report's own row is used.
    Oturum.RaporDosyaYolu = (server != 0 ? raporKlasoru : klasor) + u'/' + kod + raporDosyaUzantisi();
    if (degiskenler) RaporDegiskenleri();
    // An empty code would leave a path of folder and extension only, so it counts as missing
    // without looking at the disk.
    const bool var = !kod.isEmpty() && DosyaVar(Oturum.RaporDosyaYolu);
    if (var) {
        rapor.clear();
        QString hata;
        if (!rapor.loadFromFile(Oturum.RaporDosyaYolu, &hata)) {
            ui().error(hata);
            return false;
        }
        return true;
    }
    if (mod == 1) {
        Mesaj(QStringLiteral("Lüfen Dosya Yolunun Doğruluğunu Kontrol Ediniz "),
              QStringLiteral("veya ") + kod + QStringLiteral(" isimli Raporu Tasarlayınız..."), QString());
        // Nothing of an earlier layout stays behind for a later save to write elsewhere.
        rapor.clear();
        return false;
    }
    if (mod == 2) {
        if (degiskenler)
            Mesaj(QStringLiteral("Rapor Dosyası Bulunamamıştır....Default Rapor Atamasını Yapınız"),
                  QStringLiteral(" veya Rapor Dosyasını Hazırlayınız...: ") + kod, QString());
        else
            Mesaj(QStringLiteral("Yeni Rapor Dosyası Tasarlanacaktır....Rapor Adı: ") + kod, QString(),
                  QString());
        rapor.clear();
        // The new layout gets its target path now, so the designer knows where to save it; without
        // a code there is no name to give.
        if (!kod.isEmpty()) rapor.setFileName(Oturum.RaporDosyaYolu);
        return true;
    }
    // Other modes learn of the missing file only through the result, with no message.
    return false;
}

void TDmo::DosyaRaporGoster(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int tekil,
                            int server, const QString& raporKlasoru, const QString& satirKlasoru,
                            const QString& kod)
{
    // Five slots, with the fallback to the form's first catalogue report and with the document
    // variables.
    raporDosyasiHazirla(formKodu, mod, veriler, 5, tekil, server, raporKlasoru, satirKlasoru, kod, true,
                        true);
}

void TDmo::DosyaRaporGoster11(int formKodu, int mod, const QList<kivra::db::DataSet*>& veriler, int tekil,
                              int server, const QString& raporKlasoru, const QString& satirKlasoru,
                              const QString& kod)
{
    // Eleven slots, with neither the fallback nor the variables; a missing file in mod 2 is
    // therefore announced as a new report.
    raporDosyasiHazirla(formKodu, mod, veriler, 11, tekil, server, raporKlasoru, satirKlasoru, kod, false,
                        false);
}

void TDmo::RaporuGoster()
{
    auto& rapor = frxRep();
    // DosyaRaporGoster returns no result, so a preparation that found no file and cleared the
    // engine is noticed here.
    if (rapor.layout().isEmpty()) return;
    rapor.showPreview();
}

// Works on what the last preparation left in the engine, so a DosyaRaporGoster or
// DosyaRaporGoster11 call with mod 2 has to come first.
void TDmo::RaporuTasarla()
{
    // A file layout is saved by the designer itself, into the report's file.
    frxRep().design(nullptr, true);
}
