/*
 * Builds a page of captions and editors, binding each editor to its column through the caller's
 * card as it is created. The sections go into one grid from top to bottom: text fields, check
 * boxes with the caller's button, the export group and two longer notes. They share a running row
 * counter, so moving a section in the code moves it on the page.
 */
#include "YuklemeBilgileri.h"

#include "platform/widgets/CardBinding.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

QWidget* yuklemeBilgileriSayfasi(kivra::widgets::CardBinding* kart, QWidget* parent, QWidget* dugme)
{
    auto* alan = new QScrollArea(parent);
    alan->setWidgetResizable(true);
    auto* sayfa = new QWidget(alan);
    auto* g = new QGridLayout(sayfa);
    int satir = 0, sutun = 0;
    // Adds one caption and editor pair at the running position, which it changes through the
    // captured references. A pair takes two columns and three pairs fill a row: the fourth call
    // finds sutun back at 0 and satir at 1.
    auto ekle = [&](const char* baslik, const char* ad) {
        g->addWidget(new QLabel(QString::fromUtf8(baslik), sayfa), satir, sutun);
        g->addWidget(kart->bind(new QLineEdit(sayfa), QString::fromLatin1(ad)), satir, sutun + 1);
        sutun += 2;
        if (sutun == 6) sutun = 0, ++satir;
    };
    ekle("Yükleme Şekli", "YUKLEMESEKLI");
    ekle("Konteyner Tipi", "KONTEYNERTIPI");
    ekle("Konteyner No", "KONTEYNERNOR");
    ekle("Sefer", "SEFER");
    ekle("Teslimat Araç Adı", "TESLIMATARACADI");
    ekle("Sefer No/Plaka No", "SEFERNOPLAKANO");
    ekle("Yükleme Yeri", "YUKLEMEYERI");
    ekle("Varış Yeri", "VARISYERI");
    ekle("Tahliye Yeri", "TAHLIYEYERI");
    ekle("Teslimat Adresi", "TESLIMATADRESI");
    ekle("Özel Kod I", "OZELKOD_I");
    ekle("Özel Kod II", "OZELKOD_II");
    ekle("Açıklama I", "ACIKLAMA_I");
    ekle("Açıklama II", "ACIKLAMA_II");
    // The fourteen fields fill rows 0 to 3 and leave two pairs in row 4, so the check boxes start
    // at row 5. With a multiple of three, ekle would already have moved on and this step would
    // leave an empty row.
    sutun = 0, ++satir;
    auto* kutular = new QHBoxLayout;
    for (auto [baslik, ad] : {std::pair{"Gözetim", "GOZETIM"}, std::pair{"Denetim", "DENETIM"},
                              std::pair{"Çek  I", "CEK_I"}, std::pair{"Çek II", "CEK_II"}})
        kutular->addWidget(
            kart->bind(new QCheckBox(QString::fromUtf8(baslik), sayfa), QString::fromLatin1(ad)));
    kutular->addStretch(1);
    // Added after the stretch, the button stands at the right edge, away from the boxes. Adding
    // the layout to the grid makes the page its parent.
    if (dugme) kutular->addWidget(dugme);
    g->addLayout(kutular, satir++, 0, 1, 6);
    auto* ihracat = new QGroupBox(QStringLiteral("Export"), sayfa);
    auto* e = new QGridLayout(ihracat);
    // The group has its own grid and so its own position; the eleven pairs take four rows, the
    // last with two.
    int es = 0, ek = 0;
    for (auto [baslik, ad] :
         {std::pair{"Manufacturer", "MANUFACTURER"}, std::pair{"Country of Origin", "COUNTRYOFORIGIN"},
          std::pair{"Terms of Delivery", "TERMSOFDELIVERY"}, std::pair{"Delivery Date", "DELIVERYDATE"},
          std::pair{"Terms of Payment", "TERMSOFPAYEMENT"}, std::pair{"Bank Details", "BANKDETAILS"},
          std::pair{"IBAN", "IBAN"}, std::pair{"Swift Code", "SWIFTCODE"},
          std::pair{"Description", "DESCRIPTION"}, std::pair{"Gross Weight", "GROSSWEIGHT"},
          std::pair{"Packaging", "PACKAGING"}}) {
        e->addWidget(new QLabel(QLatin1String(baslik), ihracat), es, ek);
        e->addWidget(kart->bind(new QLineEdit(ihracat), QString::fromLatin1(ad)), es, ek + 1);
        ek += 2;
        if (ek == 6) ek = 0, ++es;
    }
    for (int c : {1, 3, 5})
        e->setColumnStretch(c, 1);
    g->addWidget(ihracat, satir++, 0, 1, 6);
    for (auto [baslik, ad] : {std::pair{"Detay Açıklama I", "DETAYACIKLAMA_I"},
                              std::pair{"Detay Açıklama II", "DETAYACIKLAMA_II"}}) {
        g->addWidget(new QLabel(QString::fromUtf8(baslik), sayfa), satir, 0, Qt::AlignTop);
        auto* m = new QPlainTextEdit(sayfa);
        m->setMaximumHeight(60);
        g->addWidget(kart->bind(m, QString::fromLatin1(ad)), satir++, 1, 1, 5);
    }
    // satir is now the row after the last note; giving it the stretch keeps spare height below the
    // fields.
    g->setRowStretch(satir, 1);
    for (int c : {1, 3, 5})
        g->setColumnStretch(c, 1);
    // The scroll area takes ownership of the page, which must already have its layout at this
    // point.
    alan->setWidget(sayfa);
    return alan;
}
