/*
 * Edits proformas as a header with four dependent data sets: lines, payment plan, loading details
 * and tender, each tied to the header's ID. Changing a customer or item on a record triggers
 * fieldChanged handlers that look up addresses, prices and units, and changing one quantity
 * derives the others. Dependent rows copy the header's ID, so the header must be saved before they
 * are added; switching tabs and moving between records both save pending work to keep that order.
 * Header totals come from the database and therefore follow saved lines.
 */
#include "TfrmProforma.h"
#include "CariServisleri.h"
#include "IhaleSayfasi.h"
#include "KartArama.h"
#include "StokAraclari.h"
#include "TfrmCariListe.h"
#include "TfrmKonteyner.h"
#include "TfrmMusteriStokListesi.h"
#include "TfrmStokKart.h"
#include "TfrmStokListesi.h"
#include "TicariServisleri.h"
#include "YuklemeBilgileri.h"
#include "rules/SatisKurallari.h"

#include "platform/db/FbStatement.h"
#include "platform/db/TransactionScope.h"
#include "platform/report/Report.h"
#include "platform/widgets/CardBinding.h"
#include "platform/widgets/DataGrid.h"
#include "platform/widgets/DataNavigator.h"
#include "platform/widgets/DateBox.h"
#include "platform/widgets/GridEditors.h"
#include "shell/Dmo.h"
#include "shell/PencereAcici.h"
#include "shell/PencereParcalari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kivra::db::DataSet;

namespace
{
// Ends before any WHERE or ORDER BY so that the list and the single-row refresh can share it. The
// totals come from a selectable procedure called per proforma; the left join on 1 = 1 keeps the
// header even if the procedure returns no row.
const QString kProformaBasligi = QStringLiteral(
    "SELECT P.*, C.UNVANI AS MUSTERIADI, C.EMAIL AS MAIL, C.TELNO1 AS TELNO, C.FAX, C.VERGINO, "
    "C.VERGIDAIRESI, C.OZELALAN_I AS CARIOZELALAN_I, C.OZELALAN_II AS CARIOZELALAN_II, C.OZELALAN_III AS "
    "CARIOZELALAN_III, C.ULKE, C.IL, C.ISKONTO AS CARIISKONTO, K.ADI AS ACANADI, K.SOYADI AS ACANSOYADI, "
    "T.TOPLAMMIKTAR, T.TOPLAMBIRIMIIMIKTARI, T.TOPLAMNETAGIRLIK, T.TOPLAMBRUTAGIRLIK, T.TOPLAMHACIM "
    "FROM PROFORMA P LEFT JOIN CARIKART C ON C.HESAPKODU = P.MUSTERIKODU LEFT JOIN PERSONEL K ON "
    "K.SICILNO = P.SIPARISSICILNO LEFT JOIN SP_PROFORMATOPLAMI(P.ID) T ON 1 = 1 ");

// Amounts are computed by the database. With quantity 10, price 5 and rate 0.20, TUTAR is 50,
// KDVTUTARI 10 and KDVLITOPLAMTUTAR 60; with YURTDISI = 1 the tax is 0 and the total stays 50. A
// missing rate counts as 0. The STOKFIZIKI values use FIRST 1 subqueries because a join would
// repeat the line for an item with several such rows.
const QString kProformaSatiri = QStringLiteral(
    "SELECT D.*, S.STOKCINSI, S.DESCRIPTION AS DES, ROUND(D.MIKTAR * D.BIRIMFIYAT, 6) AS TUTAR, "
    "S.BIRIMORANI, "
    "S.MARKA AS IMARKA, S.ACIKLAMAI AS IACIKLAMAI, S.ACIKLAMAII AS IACIKLAMAII, S.OZELALAN_I AS "
    "IOZELALAN_I, S.OZELALAN_II AS IOZELALAN_II, S.OZELALAN_III AS IOZELALAN_III, S.SATISKDVORANI AS "
    "ISATISKDVORANI, S.BARKOD AS IBARKOD, S.UNIT AS IUNIT, "
    "(SELECT FIRST 1 F.EBAD FROM STOKFIZIKI F WHERE F.STOKKODU = D.STOKKODU ORDER BY F.ID) AS EBAT, "
    "(SELECT FIRST 1 F.DIMENSION FROM STOKFIZIKI F WHERE F.STOKKODU = D.STOKKODU ORDER BY F.ID) AS "
    "DIMENSION, "
    "ROUND(IIF(P.YURTDISI = 1, 0, D.MIKTAR * D.BIRIMFIYAT * COALESCE(S.SATISKDVORANI, 0)), 6) AS KDVTUTARI, "
    "ROUND(IIF(P.YURTDISI = 1, D.MIKTAR * D.BIRIMFIYAT, D.MIKTAR * D.BIRIMFIYAT * (1 + "
    "COALESCE(S.SATISKDVORANI, 0))), 6) AS KDVLITOPLAMTUTAR FROM PROFORMADETAYLARI D LEFT JOIN STOKKART S ON "
    "S.STOKKODU = D.STOKKODU "
    "LEFT JOIN PROFORMA P ON P.ID = D.PROFORMAID ");

// The grid cell of each quantity a user may type, and the driver it makes.
const QList<QPair<QString, satis::Surucu>> kProformaSuruculer = {
    {QStringLiteral("MIKTAR"), satis::Surucu::Miktar},
    {QStringLiteral("BIRIMIIMIKTARI"), satis::Surucu::BirimIIMiktari},
    {QStringLiteral("NETAGIRLIK"), satis::Surucu::Net},
    {QStringLiteral("BRUTAGIRLIK"), satis::Surucu::Brut},
    {QStringLiteral("HACIM"), satis::Surucu::Hacim}};
} // namespace

// Builds the data sets first, then the pages bound to them. The handlers connected here carry much
// of the form's logic, so a setValue() elsewhere in the class may set off further changes.
TfrmProforma::TfrmProforma(QWidget* parent) : KivraForm(FormKodu, parent)
{
    setObjectName(QStringLiteral("frmProforma"));
    setWindowTitle(QStringLiteral("Proforma"));

    dtProforma = new DataSet(this);
    dtProforma->setSelectSql(kProformaBasligi + QStringLiteral("ORDER BY P.PROFORMANO"));
    dtProforma->setRefreshSql(kProformaBasligi + QStringLiteral("WHERE P.ID = :ID"));
    dtProforma->setUpdateTable(QStringLiteral("PROFORMA"), {QStringLiteral("ID")});
    dtProforma->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_PROFORMA_ID"));
    // Fills a new header with defaults. The flags are written as 0 so that they don't stay null.
    connect(dtProforma, &DataSet::newRecord, this, [this] {
        const QDate bugun = Dmo->SunucuZamani().date();
        dtProforma->setValue(QStringLiteral("PROFORMATARIHI"), bugun);
        dtProforma->setValue(QStringLiteral("TARIH"), bugun);
        // A preview: the database takes the number when the proforma is saved.
        dtProforma->setValue(QStringLiteral("PROFORMANO"), Dmo->OtomatikNo(8));
        const QString sicil = Dmo->Oturum.KullaniciSicilNo.trimmed();
        dtProforma->setValue(QStringLiteral("SIPARISSICILNO"), sicil);
        const AdSoyad a = Dmo->AdSoyadi(sicil);
        // The opener's names belong to the joined PERSONEL table. They are set here for display,
        // as the join can supply them only after the row is saved and read again.
        dtProforma->setValue(QStringLiteral("ACANADI"), a.Adi.trimmed());
        dtProforma->setValue(QStringLiteral("ACANSOYADI"), a.Soyadi.trimmed());
        for (const char* a0 : {"OK", "SIPARIOLDU", "YURTDISI", "IHALEKAZANILDI"})
            dtProforma->setValue(QLatin1String(a0), 0);
    });
    connect(dtProforma, &DataSet::fieldChanged, this, [this](const QString& alan) {
        // Reacts to the customer code alone. musteriDegisti() sets further header fields, whose
        // own change signals end here without a loop.
        if (alan == QLatin1String("MUSTERIKODU")) musteriDegisti();
    });

    dtDetay = new DataSet(this);
    dtDetay->setSelectSql(kProformaSatiri + QStringLiteral("WHERE D.PROFORMAID = :ID ORDER BY D.ID"));
    dtDetay->setRefreshSql(kProformaSatiri + QStringLiteral("WHERE D.ID = :ID"));
    dtDetay->setUpdateTable(QStringLiteral("PROFORMADETAYLARI"), {QStringLiteral("ID")});
    dtDetay->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_PROFORMADETAYLARI_ID"));
    // The header's ID feeds the :ID parameter of the line query, so the lines follow the current
    // proforma. Payments, loading and tender are linked in the same way.
    dtDetay->setMaster(dtProforma, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtDetay, &DataSet::newRecord, this, [this] {
        // The foreign key is copied from the header when the line is created, which is why
        // islemeIzinVar() wants the header ready before it allows an insert.
        dtDetay->setValue(QStringLiteral("PROFORMAID"), dtProforma->value(QStringLiteral("ID")));
        dtDetay->setValue(QStringLiteral("PARABIRIMI"), QStringLiteral("TL"));
        dtDetay->setValue(QStringLiteral("SIPARISOK"), 0);
    });
    connect(dtDetay, &DataSet::fieldChanged, this, [this](const QString& alan) {
        // A new item code looks up name, price and unit. Other fields go to miktarDegisti(), which
        // ignores those that aren't quantities, including the ones stokDegisti() writes.
        if (alan == QLatin1String("STOKKODU"))
            stokDegisti();
        else
            miktarDegisti(alan);
    });
    // The totals of the header follow the saved lines.
    connect(dtDetay, &DataSet::posted, this, [this] {
        // Skipped while the header is being edited, because reading the stored row again would
        // replace what the user is typing.
        if (!dtProforma->isEditing()) dtProforma->refresh();
    });
    // Runs before the header moves to another record. Entering the tender or loading tab may have
    // started a row that nobody typed in; such a row is cancelled, not stored. The remaining edits
    // are then saved, and a failed save returns false to hold the move.
    dtProforma->setBeforeMove([this] {
        if (dtIhale->isEditing() && !ihaleKarti_->isModified()) dtIhale->cancel();
        if (dtYukleme->isEditing() && !yuklemeKarti_->isModified()) dtYukleme->cancel();
        return degisiklikleriKaydet();
    });

    // The payment plan and the loading details of a proforma, in the order's tables.
    dtOdeme = new DataSet(this);
    // The table is shared with orders, so rows are selected by PROFORMAID and new ones are given
    // it below.
    dtOdeme->setSelectSql(
        QStringLiteral("SELECT * FROM SIPARISODEMELERI WHERE PROFORMAID = :ID ORDER BY ID"));
    dtOdeme->setUpdateTable(QStringLiteral("SIPARISODEMELERI"), {QStringLiteral("ID")});
    dtOdeme->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SIPARISODEMELERI_ID"));
    dtOdeme->setMaster(dtProforma, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtOdeme, &DataSet::newRecord, this, [this] {
        dtOdeme->setValue(QStringLiteral("PROFORMAID"), dtProforma->value(QStringLiteral("ID")));
    });
    dtYukleme = new DataSet(this);
    dtYukleme->setSelectSql(
        QStringLiteral("SELECT * FROM SIPARISYUKLEME WHERE PROFORMAID = :ID ORDER BY ID"));
    dtYukleme->setUpdateTable(QStringLiteral("SIPARISYUKLEME"), {QStringLiteral("ID")});
    dtYukleme->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_SIPARISYUKLEME_ID"));
    dtYukleme->setMaster(dtProforma, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtYukleme, &DataSet::newRecord, this, [this] {
        dtYukleme->setValue(QStringLiteral("PROFORMAID"), dtProforma->value(QStringLiteral("ID")));
    });

    dtIhale = new DataSet(this);
    dtIhale->setSelectSql(QStringLiteral("SELECT * FROM PROFORMAIHALE WHERE PROFORMAID = :ID"));
    dtIhale->setUpdateTable(QStringLiteral("PROFORMAIHALE"), {QStringLiteral("ID")});
    dtIhale->setGenerator(QStringLiteral("ID"), QStringLiteral("GEN_PROFORMAIHALE_ID"));
    dtIhale->setMaster(dtProforma, {{QStringLiteral("ID"), QStringLiteral("ID")}});
    connect(dtIhale, &DataSet::newRecord, this, [this] {
        dtIhale->setValue(QStringLiteral("PROFORMAID"), dtProforma->value(QStringLiteral("ID")));
    });

    yaziciEkle({dtIhale, dtYukleme, dtOdeme, dtDetay, dtProforma}, false);
    auto* ara = dugmeEkle(QStringLiteral("Ara ve Bul"));

    govde()->addWidget(kayitGezgini(this, dtProforma));
    sayfalar = new QTabWidget(this);

    // "Proforma/Teklif": the header.
    auto* baslik = new QWidget(sayfalar);
    auto* g = new QGridLayout(baslik);
    // The card ties header controls to fields. The helpers below create a control, bind it and
    // return it, so each can be placed in the grid in the same statement.
    kart_ = new kivra::widgets::CardBinding(dtProforma, this);
    auto etiket = [&](const char* t) { return new QLabel(QString::fromUtf8(t), baslik); };
    // salt makes the box read-only; it is used for values that are picked or numbered elsewhere
    // and not typed.
    auto metin = [&](const char* alan, bool salt = false) {
        auto* e = new QLineEdit(baslik);
        e->setReadOnly(salt);
        return kart_->bind(e, QString::fromLatin1(alan));
    };
    auto tarih = [&](const char* alan) {
        return kart_->bind(new kivra::widgets::DateBox(baslik), QString::fromLatin1(alan));
    };
    auto kutu = [&](const char* t, const char* alan) {
        return kart_->bind(new QCheckBox(QString::fromUtf8(t), baslik), QString::fromLatin1(alan));
    };
    auto uzun = [&](const char* alan) {
        auto* e = new QPlainTextEdit(baslik);
        e->setMaximumHeight(70);
        return kart_->bind(e, QString::fromLatin1(alan));
    };
    int r = 0;
    g->addWidget(etiket("Proforma No"), r, 0);
    g->addWidget(metin("PROFORMANO", true), r, 1);
    g->addWidget(etiket("Proforma Tarihi"), r, 2);
    g->addWidget(tarih("PROFORMATARIHI"), r, 3);
    g->addWidget(etiket("Kayıt Tarihi"), r, 4);
    // The last control of a row advances r in its own call. A control added to the row after it
    // would land one row lower.
    g->addWidget(tarih("TARIH"), r++, 5);
    g->addWidget(etiket("Müşteri"), r, 0);
    {
        auto* h = new QHBoxLayout;
        // The code can't be typed: it is chosen through the button beside it, whose handler also
        // sets the name.
        auto* k = metin("MUSTERIKODU", true);
        k->setMaximumWidth(130);
        h->addWidget(k);
        musteriDugmesi_ = ucNoktaDugmesi(baslik);
        connect(musteriDugmesi_, &QToolButton::clicked, this, &TfrmProforma::musteriSec);
        h->addWidget(musteriDugmesi_);
        h->addWidget(metin("MUSTERIADI", true), 1);
        g->addLayout(h, r, 1, 1, 3);
    }
    g->addWidget(etiket("Müşteri Yetkilisi"), r, 4);
    g->addWidget(metin("YETKILI"), r++, 5);
    g->addWidget(etiket("Termin Tarihi"), r, 0);
    g->addWidget(tarih("SONTESLIMTARIHI"), r, 1);
    g->addWidget(etiket("Talep Tarihi"), r, 2);
    g->addWidget(tarih("TALEPTARIHI"), r, 3);
    g->addWidget(etiket("MüşteriOnay Tarihi"), r, 4);
    g->addWidget(tarih("MUSTERIPROFORMAONATARIHI"), r++, 5);
    g->addWidget(etiket("Ödeme Tipi"), r, 0);
    {
        // This lookup list is opened once, when the form is built, and has the form as its parent;
        // payment types added later appear when the form is created anew.
        auto* odeme = new DataSet(this);
        odeme->setSelectSql(
            QStringLiteral("SELECT ODEMETIP, ODEMETIPTANIMI FROM ODEMETIP ORDER BY ODEMETIP"));
        odeme->setReadOnly(true);
        odeme->open();
        g->addWidget(kart_->bindLookup(new QComboBox(baslik), QStringLiteral("ODEMETIPI"), odeme,
                                       QStringLiteral("ODEMETIP"), QStringLiteral("ODEMETIPTANIMI")),
                     r, 1);
    }
    g->addWidget(etiket("Araç Tipi"), r, 2);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(metin("ARACTIPI", true), 1);
        auto* b = ucNoktaDugmesi(baslik);
        connect(b, &QToolButton::clicked, this, &TfrmProforma::aracSec);
        h->addWidget(b);
        g->addLayout(h, r, 3);
    }
    g->addWidget(etiket("Kargo"), r, 4);
    g->addWidget(metin("KARGO"), r++, 5);
    g->addWidget(etiket("Özel Kod I"), r, 0);
    g->addWidget(metin("OZELKOD"), r, 1);
    g->addWidget(etiket("Özel Kod II"), r, 2);
    g->addWidget(metin("OZELKODII"), r, 3);
    g->addWidget(etiket("Sipariş Türü"), r, 4);
    g->addWidget(metin("SIPARISTURU"), r++, 5);
    g->addWidget(etiket("Fatura Türü/No"), r, 0);
    g->addWidget(metin("FATURATURUNO"), r, 1);
    g->addWidget(etiket("Sigorta Tutarı"), r, 2);
    g->addWidget(metin("SIGORTATUTARI"), r, 3);
    g->addWidget(etiket("Yükleme Tutarı"), r, 4);
    g->addWidget(metin("YUKLEMETUTARI"), r++, 5);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(kutu("Yurt Dışı", "YURTDISI"));
        h->addWidget(kutu("Ihale Kazanıldı", "IHALEKAZANILDI"));
        h->addWidget(kutu("Kapat", "OK"));
        auto* oldu = kutu("Proforma Teklifi Siparişe Dönüştü", "SIPARIOLDU");
        // Shown for information: the user can't set or clear this mark here.
        oldu->setEnabled(false);
        h->addWidget(oldu);
        h->addStretch(1);
        g->addLayout(h, r++, 0, 1, 6);
    }
    {
        auto* h = new QHBoxLayout;
        cbCariFiyat = new QCheckBox(QStringLiteral("Birim Fiyatları Cari Fiyatlarından Al"), baslik);
        cbStokKarti = new QCheckBox(QStringLiteral("Birim Fiyatları Stok Kartından Al"), baslik);
        cbAdres = new QCheckBox(QStringLiteral("Teslimat Adresini Cari Kartdan Al"), baslik);
        h->addWidget(cbCariFiyat);
        h->addWidget(cbStokKarti);
        h->addWidget(cbAdres);
        h->addStretch(1);
        g->addLayout(h, r++, 0, 1, 6);
        // The two price sources exclude each other: checking one clears the other. Both may be
        // off, and then stokDegisti() leaves the price alone.
        connect(cbCariFiyat, &QCheckBox::toggled, this, [this](bool a) {
            if (a) cbStokKarti->setChecked(false);
        });
        connect(cbStokKarti, &QCheckBox::toggled, this, [this](bool a) {
            if (a) cbCariFiyat->setChecked(false);
        });
        // Uses clicked, which setChecked() doesn't emit, so the reset in gosterilirken() can't
        // start an edit. The address is filled only when it is empty, so a typed one is kept, and
        // the header is put into edit mode first if necessary.
        connect(cbAdres, &QCheckBox::clicked, this, [this](bool a) {
            if (a && dtProforma->currentRow() >= 0 && dtProforma->text(QStringLiteral("ADRES")).isEmpty() &&
                (dtProforma->isEditing() || dtProforma->edit()))
                adresDoldur();
        });
    }
    g->addWidget(etiket("Teslimat Adresi"), r, 0, Qt::AlignTop);
    g->addWidget(uzun("ADRES"), r, 1, 1, 2);
    g->addWidget(etiket("Fatura Adresi"), r, 3, Qt::AlignTop);
    g->addWidget(uzun("FATURAADRESI"), r++, 4, 1, 2);
    g->addWidget(etiket("Açıklama"), r, 0, Qt::AlignTop);
    g->addWidget(uzun("ACIKLAMA"), r++, 1, 1, 5);
    {
        auto* bilgi = new QGroupBox(QStringLiteral("Müşteri Bilgileri"), baslik);
        auto* b = new QGridLayout(bilgi);
        int s = 0;
        // Lays out three label and field pairs in one row, c running over columns 0 to 5, and then
        // advances s. The fields are read-only because they belong to the customer's card or the
        // opener, not to the proforma.
        auto ikili = [&](const char* t1, const char* a1, const char* t2, const char* a2, const char* t3,
                         const char* a3) {
            int c = 0;
            for (auto [t, a] : {std::pair{t1, a1}, std::pair{t2, a2}, std::pair{t3, a3}}) {
                b->addWidget(new QLabel(QString::fromUtf8(t), bilgi), s, c++);
                auto* e = new QLineEdit(bilgi);
                e->setReadOnly(true);
                b->addWidget(kart_->bind(e, QString::fromLatin1(a)), s, c++);
            }
            ++s;
        };
        ikili("Telefon", "TELNO", "Fax", "FAX", "E-Posta", "MAIL");
        ikili("Vergi No", "VERGINO", "Vergi Dairesi", "VERGIDAIRESI", "İskonto", "CARIISKONTO");
        ikili("Ülke", "ULKE", "İl", "IL", "Özel Alan I", "CARIOZELALAN_I");
        ikili("Özel Alan II", "CARIOZELALAN_II", "Özel Alan III", "CARIOZELALAN_III", "Açan", "ACANADI");
        g->addWidget(bilgi, r++, 0, 1, 6);
    }
    {
        auto* toplam = new QGroupBox(QStringLiteral("Toplamlar"), baslik);
        auto* b = new QHBoxLayout(toplam);
        // These fields come from the totals procedure in the header query. They change when the
        // header is read again after a line is saved, not while a quantity is typed.
        for (auto [t, a] :
             {std::pair{"Miktar", "TOPLAMMIKTAR"}, std::pair{"Birim II Miktarı", "TOPLAMBIRIMIIMIKTARI"},
              std::pair{"Net Ağırlık", "TOPLAMNETAGIRLIK"}, std::pair{"Brüt Ağırlık", "TOPLAMBRUTAGIRLIK"},
              std::pair{"Hacim", "TOPLAMHACIM"}}) {
            b->addWidget(new QLabel(QString::fromUtf8(t), toplam));
            auto* e = new QLineEdit(toplam);
            e->setReadOnly(true);
            b->addWidget(kart_->bind(e, QString::fromLatin1(a)), 1);
        }
        g->addWidget(toplam, r++, 0, 1, 6);
    }
    // r now points past the last row used; the stretch there takes the spare height and keeps the
    // controls together at the top.
    g->setRowStretch(r, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 1);
    auto* kaydirma = new QScrollArea(sayfalar);
    kaydirma->setWidgetResizable(true);
    kaydirma->setWidget(baslik);
    sayfalar->addTab(kaydirma, QStringLiteral("Proforma/Teklif"));

    // "Proforma Detayları": the lines.
    auto satirlar = gezginliIzgara(QStringLiteral("Proforma Detayları"), dtDetay,
                                   {{QStringLiteral("SIRANO"), QStringLiteral("Sıra No")},
                                    {QStringLiteral("ITEMNO"), QStringLiteral("Item No")},
                                    {QStringLiteral("ITEMTANIMI"), QStringLiteral("Item Tanımı")},
                                    {QStringLiteral("STOKKODU"), QStringLiteral("Stok Kodu")},
                                    {QStringLiteral("STOKCINSI"), QStringLiteral("Stok Cinsi")},
                                    {QStringLiteral("DES"), QStringLiteral("Description")},
                                    {QStringLiteral("MIKTAR"), QStringLiteral("Miktar")},
                                    {QStringLiteral("BIRIM"), QStringLiteral("Birim")},
                                    {QStringLiteral("BIRIMIIMIKTARI"), QStringLiteral("Birim II Miktarı")},
                                    {QStringLiteral("BIRIMII"), QStringLiteral("Birim II")},
                                    {QStringLiteral("BIRIMORANI"), QStringLiteral("Birim Oranı")},
                                    {QStringLiteral("NETAGIRLIK"), QStringLiteral("Net Agırlık")},
                                    {QStringLiteral("BRUTAGIRLIK"), QStringLiteral("Brut Agırlık")},
                                    {QStringLiteral("HACIM"), QStringLiteral("Hacim")},
                                    {QStringLiteral("BIRIMFIYAT"), QStringLiteral("Birim Fiyat")},
                                    {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                    {QStringLiteral("TUTAR"), QStringLiteral("Tutar")},
                                    {QStringLiteral("KDVTUTARI"), QStringLiteral("KDV Tutarı")},
                                    {QStringLiteral("KDVLITOPLAMTUTAR"), QStringLiteral("KDV'li Toplam")},
                                    {QStringLiteral("ISKONTO"), QStringLiteral("İskonto")},
                                    {QStringLiteral("TERMINTARIHI"), QStringLiteral("Termin Tarihi")},
                                    {QStringLiteral("MARKA"), QStringLiteral("Marka")},
                                    {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod")},
                                    {QStringLiteral("IMARKA"), QStringLiteral("Stok Kartı Marka")},
                                    {QStringLiteral("IACIKLAMAI"), QStringLiteral("Açıklama I")},
                                    {QStringLiteral("IACIKLAMAII"), QStringLiteral("Açıklama II")},
                                    {QStringLiteral("IOZELALAN_I"), QStringLiteral("Özel Alan I")},
                                    {QStringLiteral("IOZELALAN_II"), QStringLiteral("Özel Alan II")},
                                    {QStringLiteral("IOZELALAN_III"), QStringLiteral("Özel Alan III")},
                                    {QStringLiteral("ISATISKDVORANI"), QStringLiteral("KDV Oranı")},
                                    {QStringLiteral("IBARKOD"), QStringLiteral("Barkod")},
                                    {QStringLiteral("IUNIT"), QStringLiteral("Unit")},
                                    {QStringLiteral("EBAT"), QStringLiteral("Ebat")},
                                    {QStringLiteral("DIMENSION"), QStringLiteral("Dimension")}},
                                   sayfalar, 1);
    izgara = satirlar.izgara;
    izgara->setEditable(true);
    // These columns are computed, joined from the stock card or, like STOKKODU, set through the
    // picker. The five quantities stay editable, as each can drive the others.
    izgara->setReadOnlyFields(
        {QStringLiteral("STOKKODU"), QStringLiteral("STOKCINSI"), QStringLiteral("DES"),
         QStringLiteral("TUTAR"), QStringLiteral("BIRIMORANI"), QStringLiteral("KDVTUTARI"),
         QStringLiteral("KDVLITOPLAMTUTAR"), QStringLiteral("IMARKA"), QStringLiteral("IACIKLAMAI"),
         QStringLiteral("IACIKLAMAII"), QStringLiteral("IOZELALAN_I"), QStringLiteral("IOZELALAN_II"),
         QStringLiteral("IOZELALAN_III"), QStringLiteral("ISATISKDVORANI"), QStringLiteral("IBARKOD"),
         QStringLiteral("IUNIT"), QStringLiteral("EBAT"), QStringLiteral("DIMENSION")});
    izgara->setLayoutKey(QStringLiteral("Proforma"));
    // The currency list is the shared Dmo->dQDoviz, which gosterilirken() opens if necessary
    // before a cell is edited.
    izgara->setFieldDelegate(QStringLiteral("PARABIRIMI"), new kivra::widgets::LookupComboDelegate(
                                                               Dmo->dQDoviz, QStringLiteral("DOVIZKODU"),
                                                               QStringLiteral("DOVIZTANIMI"), izgara));
    auto* stok = new QPushButton(QStringLiteral("Stok Kodu Seç..."), satirlar.kutu);
    connect(stok, &QPushButton::clicked, this, &TfrmProforma::stokSec);
    satirlar.gezgin->addWidget(stok);
    izgara->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(izgara, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addAction(QStringLiteral("Miktar Bilgilerini Temizle"), this, &TfrmProforma::miktarTemizle);
        m.addAction(QStringLiteral("Stok Kartına Git"), this, [this] {
            const QString sk = dtDetay->text(QStringLiteral("STOKKODU")).trimmed();
            // A line without an item code has no card to open.
            if (sk.isEmpty()) return;
            auto* f = Dmo->form<TfrmStokKart>();
            f->GirisModu = 1;
            f->KayitID = 0;
            f->StokKodu = sk;
            yetkiyleAc(f);
        });
        m.exec(izgara->viewport()->mapToGlobal(p));
    });
    sayfalar->addTab(satirlar.kutu, QStringLiteral("Proforma Detayları"));

    // "Ödeme Şekli ve Şartları": the payment plan.
    auto odeme = gezginliIzgara(QStringLiteral("Ödeme Şekli ve Şartları"), dtOdeme,
                                {{QStringLiteral("TARIH"), QStringLiteral("Vade Tarihi")},
                                 {QStringLiteral("TUTAR"), QStringLiteral("Tutar")},
                                 {QStringLiteral("PARABIRIMI"), QStringLiteral("Para Birimi")},
                                 {QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama")}},
                                sayfalar, 1);
    odeme.izgara->setEditable(true);
    odeme.izgara->setFieldDelegate(
        QStringLiteral("PARABIRIMI"),
        new kivra::widgets::LookupComboDelegate(Dmo->dQDoviz, QStringLiteral("DOVIZKODU"),
                                                QStringLiteral("DOVIZTANIMI"), odeme.izgara));
    sayfalar->addTab(odeme.kutu, QStringLiteral("Ödeme Şekli ve Şartları"));

    // "Yükleme Bilgileri": the loading details, as an order's.
    yuklemeKarti_ = new kivra::widgets::CardBinding(dtYukleme, this);
    auto* yukleme = new QWidget(sayfalar);
    auto* yd = new QVBoxLayout(yukleme);
    yd->setContentsMargins(0, 0, 0, 0);
    yd->addWidget(yuklemeBilgileriSayfasi(yuklemeKarti_, yukleme), 1);
    auto* yuklemeKaydetDugmesi = new QPushButton(QStringLiteral("Yükleme Detaylarını Kaydet..."), yukleme);
    connect(yuklemeKaydetDugmesi, &QPushButton::clicked, this, &TfrmProforma::yuklemeKaydet);
    yd->addWidget(yuklemeKaydetDugmesi, 0, Qt::AlignRight);
    sayfalar->addTab(yukleme, QStringLiteral("Yükleme Bilgileri"));

    // "İhale Detayları": the tender row.
    ihaleKarti_ = new kivra::widgets::CardBinding(dtIhale, this);
    auto* ihale = ihaleSayfasi(sayfalar, ihaleKarti_, [this] { ihaleKaydet(); });
    sayfalar->addTab(ihale, QStringLiteral("İhale Detayları"));

    // Entering another tab saves the header being typed.
    connect(sayfalar, &QTabWidget::currentChanged, this, [this, ihale, yukleme](int i) {
        // Leaving the first tab stores the header, so that rows on the other pages have a saved
        // proforma to belong to.
        if (i != 0 && dtProforma->isEditing()) kivra::db::postAlone(dtProforma);
        // The tender and loading rows of a saved proforma are typed into a new row when it has none.
        const bool kayitli = !dtProforma->isEditing() && dtProforma->currentRow() >= 0;
        // If the save above failed, the header is still in edit mode, kayitli is false and no row
        // is started. An appended row that stays untouched is dropped by the before-move handler.
        if (sayfalar->widget(i) == ihale && dtIhale->isEmpty() && kayitli) dtIhale->append();
        if (sayfalar->widget(i) == yukleme && dtYukleme->isEmpty() && kayitli) dtYukleme->append();
    });
    kartAramasiBagla(ara, dtProforma,
                     {{QStringLiteral("PROFORMANO"), QStringLiteral("Proforma No")},
                      {QStringLiteral("PROFORMATARIHI"), QStringLiteral("Proforma Tarihi")},
                      {QStringLiteral("MUSTERIKODU"), QStringLiteral("Müşteri")},
                      {QStringLiteral("MUSTERIADI"), QStringLiteral("Müşteri Adı")},
                      {QStringLiteral("YETKILI"), QStringLiteral("Müşteri Yetkilisi")},
                      {QStringLiteral("OZELKOD"), QStringLiteral("Özel Kod I")}});
    // Both signals are needed: the customer button depends on the edit state and on whether there
    // is a current record, and either can change without the other.
    connect(dtProforma, &DataSet::stateChanged, this, &TfrmProforma::dugmeleriYaz);
    connect(dtProforma, &DataSet::currentRowChanged, this, &TfrmProforma::dugmeleriYaz);
    govde()->addWidget(sayfalar, 1);
    resize(1280, 720);
}

// Opens the header before its dependents, since their queries take its ID. If the header can't be
// opened, the others stay closed.
void TfrmProforma::gosterilirken()
{
    sayfalar->setCurrentIndex(0);
    // Makes the customer's prices the default source on each showing; through the toggled handler
    // this also clears the stock card option.
    cbCariFiyat->setChecked(true);
    cbAdres->setChecked(false);
    // This list is shared through Dmo: it is opened here if nobody has done so, and kapanirken()
    // leaves it open.
    if (!Dmo->dQDoviz->isOpen()) Dmo->dQDoviz->open();
    if (!dtProforma->open()) return;
    dtDetay->open();
    dtOdeme->open();
    dtYukleme->open();
    dtIhale->open();
    // In mode 2 the form is opened for one proforma, given by KayitID. If it can't be found,
    // showing some other record would mislead, so the user is told and the form goes away.
    if (GirisModu == 2 && !dtProforma->locate(QStringLiteral("ID"), KayitID)) {
        Dmo->Mesaj(proforma::kProformaYok);
        for (DataSet* d : {dtIhale, dtYukleme, dtOdeme, dtDetay, dtProforma})
            d->close();
        // The form is still in the middle of being shown. Queuing the call lets that finish, and
        // the dialog is then rejected from the event loop.
        QMetaObject::invokeMethod(this, "reject", Qt::QueuedConnection);
        return;
    }
    dugmeleriYaz();
}

void TfrmProforma::kapanirken()
{
    izgara->saveLayout();
    // Dependents are closed before the header, so that they don't react to the loss of their
    // master row.
    for (DataSet* d : {dtIhale, dtYukleme, dtOdeme, dtDetay, dtProforma})
        d->close();
}

void TfrmProforma::dugmeleriYaz()
{
    // The customer can be picked for a new proforma or when there is no record at all, in which
    // case musteriSec() starts one. On a saved proforma the button is disabled.
    musteriDugmesi_->setEnabled(dtProforma->state() == DataSet::Insert || dtProforma->currentRow() < 0);
    // The mail export of a report goes to the customer.
    if (dtProforma->isOpen() && isVisible()) {
        // The mail settings are shared through Dmo. The visibility test above keeps this form from
        // overwriting them while it is hidden and its data sets still emit signals.
        Dmo->MailExport().to = dtProforma->text(QStringLiteral("MAIL")).trimmed();
        Dmo->MailExport().subject = QStringLiteral("Proforma");
    }
}

// Adds one rule to the usual rights: a dependent row may be inserted only once ustKayitHazir()
// accepts the header. stokSec() asks this too before adding several lines.
bool TfrmProforma::islemeIzinVar(DataSet* dataSet, DataSet::Operation operation)
{
    if (!KivraForm::islemeIzinVar(dataSet, operation)) return false;
    if (dataSet != dtProforma && operation == DataSet::Operation::Insert) return ustKayitHazir(dtProforma);
    return true;
}

bool TfrmProforma::degisiklikleriKaydet()
{
    // The header goes first because the dependent rows refer to it. The loop stops at the first
    // failure, leaving that data set and those after it in edit mode for the user to correct.
    for (DataSet* d : {dtProforma, dtDetay, dtOdeme, dtYukleme, dtIhale})
        if (d->isEditing() && !kivra::db::postAlone(d)) return false;
    return true;
}

// Picks the customer of a new proforma. With no record at all it appends one first; on a saved
// record it does nothing, matching the state of the button.
void TfrmProforma::musteriSec()
{
    if (dtProforma->currentRow() >= 0 && dtProforma->state() != DataSet::Insert) return;
    if (dtProforma->currentRow() < 0 && !dtProforma->append()) return;
    auto* p = Dmo->form<TfrmCariListe>();
    yetkiyleAc(p);
    // The insert is checked again after the picker returns, because values can be set only while
    // the row is being edited.
    if (p->SecimOK != 1 || !dtProforma->isEditing()) return;
    // Setting the code triggers musteriDegisti(), which fills addresses, the abroad mark and the
    // carrier. The name comes from a join and is set by hand, since the join isn't read until the
    // row is saved.
    dtProforma->setValue(QStringLiteral("MUSTERIKODU"), p->HesapKodu.trimmed());
    dtProforma->setValue(QStringLiteral("MUSTERIADI"), p->Unvani.trimmed());
    // Marks the card as changed for values that were set by code and not typed into its controls.
    kart_->setModified(true);
}

// Brings over what depends on the customer. It runs on each change of the code and replaces
// existing addresses, whatever the state of the address check box.
void TfrmProforma::musteriDegisti()
{
    const QString kod = dtProforma->text(QStringLiteral("MUSTERIKODU")).trimmed();
    adresDoldur();
    // Copied after adresDoldur() has written ADRES; in the other order the invoice address would
    // get the previous customer's.
    dtProforma->setValue(QStringLiteral("FATURAADRESI"), dtProforma->value(QStringLiteral("ADRES")));
    const auto yd = cariAramalari().cariYurtDisi(kod);
    dtProforma->setValue(QStringLiteral("YURTDISI"), yd.yurtDisi ? 1 : 0);
    dtProforma->setValue(QStringLiteral("KARGO"), yd.kargo.left(20));
}

void TfrmProforma::adresDoldur()
{
    const auto bilgi =
        cariAramalari().musteriBilgi(dtProforma->text(QStringLiteral("MUSTERIKODU")).trimmed());
    dtProforma->setValue(QStringLiteral("ADRES"),
                         QString(bilgi.adres).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    kart_->setModified(true);
}

void TfrmProforma::aracSec()
{
    if (dtProforma->currentRow() < 0) return;
    auto* p = Dmo->form<TfrmKonteyner>();
    p->GirisModu = TanimListesi::Secici;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    // Edit mode is entered after a vehicle has been chosen, so a cancelled pick leaves a saved
    // header unchanged.
    if (!dtProforma->isEditing() && !dtProforma->edit()) return;
    dtProforma->setValue(QStringLiteral("ARACTIPI"), p->AracKodu);
    kart_->setModified(true);
    // The limits come from the picker form and are compared at once. The check warns and doesn't
    // undo the choice.
    konteynerKontrol(p->MaximimHacim, p->MaximimAgirlik);
}

// Compares the proforma's total volume and gross weight with the limits and shows one message per
// warning. The totals are those last read from the database, so a line still being typed isn't
// counted.
void TfrmProforma::konteynerKontrol(double maxHacim, double maxAgirlik)
{
    for (const QString& u : satis::konteynerUyarilari(
             dtProforma->value(QStringLiteral("TOPLAMHACIM")).toDouble(),
             dtProforma->value(QStringLiteral("TOPLAMBRUTAGIRLIK")).toDouble(), maxHacim, maxAgirlik))
        Dmo->Mesaj(u);
}

// Chooses an item from one of two sources: the customer's price list, unless stock card prices are
// selected, or the general stock list. The price list can return several items, each becoming a
// new line; a single item goes into the current line.
void TfrmProforma::stokSec()
{
    if (!ustKayitHazir(dtProforma)) return;
    if (!cbStokKarti->isChecked()) {
        // The customer's price list: several picked items become lines of quantity 1, saved together.
        auto* p = Dmo->form<TfrmMusteriStokListesi>();
        p->MusteriKodu = dtProforma->text(QStringLiteral("MUSTERIKODU")).trimmed();
        p->StokKodu = dtDetay->text(QStringLiteral("STOKKODU"));
        p->CokluSecim = 1;
        yetkiyleAc(p);
        // Put back as soon as the picker closes, so that a later use of the same form doesn't
        // inherit multiple selection.
        p->CokluSecim = 0;
        if (p->SecimOK != 1) return;
        // SonSecilen is the last filled index, so 2 means items 0, 1 and 2. A negative value means
        // a single pick, handled further below.
        if (p->SonSecilen >= 0) {
            // A line in progress is stored before the unit starts, so it isn't lost if the group
            // of new lines fails. The insert right is also checked beforehand.
            if (dtDetay->isEditing() && !kivra::db::postAlone(dtDetay)) return;
            if (!islemeIzinVar(dtDetay, DataSet::Operation::Insert)) return;
            const bool tamam = kivra::db::inUnit(dtDetay->connectionName(), [&] {
                for (int i = 0; i <= p->SonSecilen; ++i) {
                    const QString sk = p->Secilenler[size_t(i)].trimmed();
                    if (sk.isEmpty()) continue;
                    if (!dtDetay->append()) return false;
                    // The code must come before the quantity: it triggers the price lookup, and
                    // setting MIKTAR then derives weights and volume from the factors of this
                    // item. For a line with no code those factors couldn't be found.
                    dtDetay->setValue(QStringLiteral("STOKKODU"), sk);
                    dtDetay->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(sk));
                    dtDetay->setValue(QStringLiteral("MIKTAR"), 1);
                    if (!dtDetay->post()) return false;
                }
                return true;
            });
            // A failed append or post ends the unit with false and may leave a half-filled line in
            // edit mode. It is cancelled, and the refresh then shows the lines that are really
            // stored.
            if (!tamam && dtDetay->isEditing()) dtDetay->cancel();
            dtDetay->refresh();
            // Marks the selection as used, so that it isn't taken for a new one later.
            p->SonSecilen = -1;
            return;
        }
        // An empty grid gets a new line; otherwise the current line is edited and its item
        // replaced. If the edit can't start, nothing is written.
        if (!dtDetay->isEditing() && (dtDetay->isEmpty() ? !dtDetay->append() : !dtDetay->edit())) return;
        dtDetay->setValue(QStringLiteral("STOKKODU"), p->StokKodu.trimmed());
        dtDetay->setValue(QStringLiteral("BIRIM"), p->Birim.trimmed());
        // Written after STOKKODU on purpose: the code change has already looked up a price, and
        // the values of the picked row are to replace it.
        dtDetay->setValue(QStringLiteral("BIRIMFIYAT"), p->Fiyat);
        dtDetay->setValue(QStringLiteral("PARABIRIMI"), p->ParaBirimi.trimmed());
        return;
    }
    auto* p = Dmo->form<TfrmStokListesi>();
    p->StokKodu = dtDetay->text(QStringLiteral("STOKKODU"));
    p->CokluSecim = 0;
    yetkiyleAc(p);
    if (p->SecimOK != 1) return;
    // The same rule as for a single price list pick: append to an empty grid, otherwise edit the
    // current line.
    if (!dtDetay->isEditing() && (dtDetay->isEmpty() ? !dtDetay->append() : !dtDetay->edit())) return;
    dtDetay->setValue(QStringLiteral("STOKKODU"), p->StokKodu.trimmed());
    dtDetay->setValue(QStringLiteral("STOKCINSI"), p->StokCinsi.trimmed());
    dtDetay->setValue(QStringLiteral("BIRIM"), p->Birim.trimmed());
    dtDetay->setValue(QStringLiteral("MARKA"), p->Marka.trimmed());
    dtDetay->setValue(QStringLiteral("BIRIMII"), ticariAramalari().BirimOrani(p->StokKodu.trimmed()).BIRIMII);
    // As above, the price follows the code so that the picked row has the last word over the
    // lookup in stokDegisti().
    dtDetay->setValue(QStringLiteral("BIRIMFIYAT"), p->SatisFiyati);
    dtDetay->setValue(QStringLiteral("PARABIRIMI"), p->SatisParaBirimi.trimmed());
}

// Completes a line after its item code changes. The price comes from the stock card or from the
// customer's prices, depending on the check boxes; with neither checked it stays as it was. An
// empty code changes nothing.
void TfrmProforma::stokDegisti()
{
    const QString sk = dtDetay->text(QStringLiteral("STOKKODU")).trimmed();
    if (sk.isEmpty()) return;
    dtDetay->setValue(QStringLiteral("STOKCINSI"), ticariAramalari().StokCinsi(sk));
    if (cbStokKarti->isChecked()) {
        const FiyatBilgisi f = ticariAramalari().SatisFiyati(sk);
        dtDetay->setValue(QStringLiteral("BIRIMFIYAT"), f.Fiyat);
        dtDetay->setValue(QStringLiteral("PARABIRIMI"), f.ParaBirimi);
    } else if (cbCariFiyat->isChecked()) {
        kivra::db::FbStatement q(dtDetay->connectionName(),
                                 QStringLiteral("EXECUTE PROCEDURE SP_CARIBIRIFIYATI(?, ?)"),
                                 kivra::db::Access::ReadOnly);
        // The customer's price is applied only if the procedure returns a row with a price in it.
        // Otherwise the line keeps its present price and currency instead of being blanked.
        if (q.execute({dtProforma->text(QStringLiteral("MUSTERIKODU")).trimmed(), sk}) && q.hasRow() &&
            !q.value(0).isNull()) {
            dtDetay->setValue(QStringLiteral("BIRIMFIYAT"), q.value(0));
            dtDetay->setValue(QStringLiteral("PARABIRIMI"), q.value(1));
        }
    }
    dtDetay->setValue(QStringLiteral("BIRIM"), ticariAramalari().StokBirimi(sk));
}

// Derives the other quantities from the one just typed. The typed field decides the driver:
// entering NETAGIRLIK, for instance, works back to MIKTAR and on to the rest.
void TfrmProforma::miktarDegisti(const QString& alan)
{
    // The assignments below raise fieldChanged again. Without this guard each derived value would
    // act as a new driver and start another round, letting rounding change what the user typed.
    if (turetiliyor_) return;
    const auto surucu = std::find_if(kProformaSuruculer.begin(), kProformaSuruculer.end(),
                                     [&](const auto& s) { return s.first == alan; });
    // Fields such as BIRIMFIYAT or BIRIM aren't drivers and end here, before the stock lookups are
    // made.
    if (surucu == kProformaSuruculer.end()) return;
    const QString sk = dtDetay->text(QStringLiteral("STOKKODU")).trimmed();
    const StokFizikiBilgisi fz = ticariAramalari().StokFiziki(sk);
    const BirimOraniBilgisi bo = ticariAramalari().BirimOrani(sk);
    // The order of these five values must match the members of Miktarlar. The present values go
    // in, and turet() changes them in place.
    satis::Miktarlar m{dtDetay->value(QStringLiteral("MIKTAR")).toDouble(),
                       dtDetay->value(QStringLiteral("BIRIMIIMIKTARI")).toDouble(),
                       dtDetay->value(QStringLiteral("NETAGIRLIK")).toDouble(),
                       dtDetay->value(QStringLiteral("BRUTAGIRLIK")).toDouble(),
                       dtDetay->value(QStringLiteral("HACIM")).toDouble()};
    // The proforma keeps a fractional quantity.
    if (!satis::turet(m, surucu->second, satis::Fizik{bo.B2, fz.NA, fz.BA, fz.BH}, false)) return;
    turetiliyor_ = true;
    // The unit and ratio are written along with the quantities, so the line shows the factor its
    // figures were derived with.
    dtDetay->setValue(QStringLiteral("BIRIMII"), bo.BIRIMII);
    dtDetay->setValue(QStringLiteral("BIRIMORANI"), bo.B2);
    dtDetay->setValue(QStringLiteral("MIKTAR"), m.miktar);
    dtDetay->setValue(QStringLiteral("BIRIMIIMIKTARI"), m.birimIIMiktari);
    dtDetay->setValue(QStringLiteral("NETAGIRLIK"), m.net);
    dtDetay->setValue(QStringLiteral("BRUTAGIRLIK"), m.brut);
    dtDetay->setValue(QStringLiteral("HACIM"), m.hacim);
    turetiliyor_ = false;
}

// Empties the five quantities of the current line to null, not 0, so they read as not entered. The
// line stays in edit mode and is stored with the next save.
void TfrmProforma::miktarTemizle()
{
    if (dtDetay->currentRow() < 0) return;
    if (!dtDetay->isEditing() && !dtDetay->edit()) return;
    // With the guard up, clearing one quantity doesn't derive it again from those not yet cleared.
    turetiliyor_ = true;
    for (const auto& [a, s] : kProformaSuruculer)
        dtDetay->setValue(a, QVariant());
    turetiliyor_ = false;
}

// Stores the loading row being edited. True also covers the case of nothing to save; false means
// that the header isn't ready or the row couldn't be stored, and the edit then stays open.
bool TfrmProforma::yuklemeKaydet()
{
    if (!dtYukleme->isEditing()) return true;
    // The header is checked first because the row carries its ID. The short circuit ensures that
    // no post is tried without it.
    if (!ustKayitHazir(dtProforma) || !kivra::db::postAlone(dtYukleme)) return false;
    dtYukleme->refresh();
    return true;
}

// The same steps for the tender row, called by the save action of the tender page. After a post
// the row is read again, so the page shows what was stored.
bool TfrmProforma::ihaleKaydet()
{
    if (!dtIhale->isEditing()) return true;
    if (!ustKayitHazir(dtProforma) || !kivra::db::postAlone(dtIhale)) return false;
    dtIhale->refresh();
    return true;
}
