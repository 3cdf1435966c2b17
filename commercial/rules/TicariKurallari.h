#pragma once
#include <QString>

// Collections and payments: the modes the dispatcher opens the window in and the entry rule of a cheque
// or note line. The ledger rows of the lines are written by the database (the lines' own triggers).
namespace ticari
{

// IslemTipi: 1 collection ("Tahsilat", ISLEM 0), 2 payment ("Ödeme", ISLEM 1).
// OdemeAraci: 1 cash, 2 bank transfer, 3 cheque, 4 promissory note.
struct Mod {
    int kod;        // dispatch code: the report code of the mode
    int islemTipi;  // 1, 2
    int odemeAraci; // 1..4
    const char* baslik;
};

// The mode of an opening; nullptr for values outside the table.
const Mod* mod(int islemTipi, int odemeAraci);
// The header's ISLEM of a mode's IslemTipi (0 collection, 1 payment).
inline int islem(int islemTipi)
{
    return islemTipi == 2 ? 1 : 0;
}
// The header's ISLEMKAYNAGI: "Nakit", "Banka Havale", "Çek", "Senet".
QString islemKaynagi(int odemeAraci);
// The line table of an instrument.
QString satirTablosu(int odemeAraci);

// EvrakTuru of the cheque-and-note dialog.
inline constexpr int EvrakSenet = 1;
inline constexpr int EvrakCek = 2;
// KaynakSecimi: 2 a customer's cheque or note ("Müşteri Çeki Kullan"), 1 the firm's own ("Firma Çekini
// Kullan"); the same on both tabs.
inline constexpr int KaynakFirma = 1;
inline constexpr int KaynakMusteri = 2;

// How the dialog opens a new cheque or note line.
struct Giris {
    bool portfoy; // the portfolio button is shown and the entry fields are locked
    int musteri;  // MUSTERICEKI / MUSTERISENETI of the line
};
// A payment with a customer's cheque or note takes it from the portfolio; everything else is typed in. A
// line is a customer's when it is received (a collection) or passed on from the portfolio; only a received
// one enters the portfolio.
Giris giris(int kaynakSecimi, int islem);

} // namespace ticari
