#pragma once
#include <QHash>
#include <QObject>
#include <QSizeF>
#include <QTextObjectInterface>
#include <functional>

class QTextDocument;
class QTextCursor;
class QPagedPaintDevice;
class QPaintDevice;
class QJsonObject;

// A rich-text page: body, header and footer for all pages, the page layout and the pictures, read from
// and written to the content container of documents and template pages. Merge fields show the value of
// the column of their name (or their name, when no row gives values); the text object "DATE" shows the
// current date and time.
class MetinBelgesi : public QObject
{
    Q_OBJECT
public:
    struct Sayfa {
        // millimetres; A4 with mirrored margins
        double genislik = 210, yukseklik = 297;
        double sol = 25, sag = 20, ust = 25, alt = 25;
        double ustBilgi = 10, altBilgi = 10; // distance of header and footer from the edge
        bool ayna = true;
    };
    enum Bolum { Govde, UstBilgi, AltBilgi };

    explicit MetinBelgesi(QObject* parent = nullptr);
    ~MetinBelgesi() override;

    QTextDocument* govde() const { return govde_; }
    // Header and footer for all pages; created when asked to and missing.
    QTextDocument* ustBilgi(bool olustur = false);
    QTextDocument* altBilgi(bool olustur = false);
    QTextDocument* bolum(Bolum b, bool olustur = false);
    bool ustBilgiVar() const { return ust_ != nullptr; }
    bool altBilgiVar() const { return alt_ != nullptr; }
    void ustBilgiyiKaldir();
    void altBilgiyiKaldir();

    Sayfa sayfa;

    // What a page may hold: tables nested so deep and so large, a body of at least kMinGovde mm on
    // paper of at most kMaxKagit mm.
    static constexpr int kMaxTabloDerinligi = 5;
    static constexpr int kMaxTabloSatiri = 500;
    static constexpr int kMaxTabloSutunu = 50;
    static constexpr double kMinGovde = 20;
    static constexpr double kMaxKagit = 2000;

    // Reads a container; any other text is taken as plain text (rich text when it looks like HTML). A
    // text past the bounds above (or out of memory) leaves the page empty: false, the reason in
    // okumaHatasi().
    bool yukle(const QString& icerik);
    QString okumaHatasi() const { return okumaHatasi_; }
    static bool sayfaUygun(const Sayfa& s, QString* neden = nullptr);
    // Whether a document keeps the bounds; `ustDerinlik` tables already enclose it.
    static bool sinirlarda(const QTextDocument* d, QString* neden = nullptr, int ustDerinlik = 0);
    // Tables around the cursor.
    static int tabloDerinligi(const QTextCursor& imlec);
    QString kaydet() const;
    void temizle();
    bool degisti() const;
    void degismediSay();

    // Values of merge fields by column name; without one the fields show their names.
    void setAlanDegeri(std::function<QString(const QString&)> deger);
    QString alanMetni(const QString& ad) const;
    // Shows the names of merge fields instead of their values.
    void setAlanAdlariGoster(bool goster);
    bool alanAdlariGoster() const { return adlariGoster_; }

    // Pictures by name, shared by body, header and footer.
    void resimEkle(const QString& ad, const QByteArray& veri);
    QByteArray resim(const QString& ad) const { return resimler_.value(ad); }
    // Names of every image object, in body, headers and footers.
    QStringList resimAdlari() const;

    // Inserts an image object at the cursor.
    static void resimYerlestir(QTextCursor& imlec, const QString& ad, const QSizeF& boyut);
    static void alanYerlestir(QTextCursor& imlec, const QString& sutun);
    static void metinNesnesiYerlestir(QTextCursor& imlec, const QString& ad);
    // A signature placeholder at the end of the footer (created when missing), at the right edge.
    void imzaYeriEkle(const QString& ad, const QByteArray& resim);
    // Puts the signature into every placeholder of the step; the number of placeholders found.
    int imzala(int surecNo, const QByteArray& resim);
    // The footer of a template replaces this page's footer (an empty one when the template has none).
    void altBilgiyiAl(const QString& sablon);

    // Pages of the body when laid out on paper (header and footer take their room from the margins).
    int sayfaSayisi();
    // Prints or exports every page.
    void yazdir(QPagedPaintDevice* cihaz);
    // Page and body size in pixels of a device.
    static double mmPiksel(const QPaintDevice* cihaz);

    // Registers the drawing of merge fields and text objects on a document (done for our own).
    void nesneleriKaydet(QTextDocument* d);

signals:
    void icerikDegisti();
    void bolumlerDegisti(); // header or footer created or removed

private:
    QTextDocument* yeniBolum();
    void bolumYukle(QTextDocument* d, const QJsonObject& json);
    bool kapYukle(const QJsonObject& kap);
    QString okumaHatasi_;

    QTextDocument* govde_;
    QTextDocument* ust_ = nullptr;
    QTextDocument* alt_ = nullptr;
    QHash<QString, QByteArray> resimler_;
    std::function<QString(const QString&)> alanDegeri_;
    bool adlariGoster_ = false;
    bool yukleniyor_ = false;
    QObject* cizici_;
};

// Draws merge fields (blue, double underlined) and text objects inline.
class NesneCizici : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    explicit NesneCizici(MetinBelgesi* belge) : QObject(belge), belge_(belge) {}
    QSizeF intrinsicSize(QTextDocument* doc, int posInDocument, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int posInDocument,
                    const QTextFormat& format) override;
    QString metin(const QTextFormat& format) const;
    // "DATE": the long Turkish date and the time.
    static QString tarihMetni();

private:
    MetinBelgesi* belge_;
};
