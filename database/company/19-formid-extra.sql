-- Form-code tree rows of windows that the dispatcher opens but the seeded tree lacks, so that
-- their rights can be granted. Each row goes under the section of a sibling window; a code that is
-- already in the tree is left alone.

EXECUTE PROCEDURE SP_FORMID_EKLE (-11, 'Organizasyon Şeması (Bağlantı)', 2510);
EXECUTE PROCEDURE SP_FORMID_EKLE (2512, 'Lokasyon Tanımları', 2510);
EXECUTE PROCEDURE SP_FORMID_EKLE (29006, 'Pozisyon Tanımları', 2510);
EXECUTE PROCEDURE SP_FORMID_EKLE (801, 'Stok Kartı Yeni Kayıt', 800);
EXECUTE PROCEDURE SP_FORMID_EKLE (882, 'Depolar Arası Transfer', 800);
EXECUTE PROCEDURE SP_FORMID_EKLE (885, 'Depo Tanımları', 800);
EXECUTE PROCEDURE SP_FORMID_EKLE (1006, 'Personel Devam Takip Listesi', 1005);
EXECUTE PROCEDURE SP_FORMID_EKLE (1066, 'Personel Grup Tanımları', 1005);
EXECUTE PROCEDURE SP_FORMID_EKLE (1255, 'DÖF Kayıt Yetkilendirme', 1200);
EXECUTE PROCEDURE SP_FORMID_EKLE (1315, 'Yetkili Tetkikçi Listesi', 1300);
EXECUTE PROCEDURE SP_FORMID_EKLE (1440, 'Proses Parametre Tanımları', 1400);
EXECUTE PROCEDURE SP_FORMID_EKLE (1611, 'Toplantı Yetkilendirme', 1600);
EXECUTE PROCEDURE SP_FORMID_EKLE (22004, 'Müşteri Şikayet Kaydı', 5004);
EXECUTE PROCEDURE SP_FORMID_EKLE (22005, 'Müşteri Şikayet Listesi', 5004);
EXECUTE PROCEDURE SP_FORMID_EKLE (22006, 'Müşteri Servis Tanımları', 5004);
EXECUTE PROCEDURE SP_FORMID_EKLE (22007, 'Müşteri Şikayet Kayıt Yetkilendirme', 5004);
EXECUTE PROCEDURE SP_FORMID_EKLE (25001, 'Dokuman Listesi (Onaylı)', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25002, 'Kalite Kayıtları Listesi', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25003, 'Dokuman Dağıtım Listesi (Onaylı)', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25004, 'İlave Dokuman Listesi', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25005, 'Yeni Dokuman Hazırlama', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25006, 'Kontrol/Onay Aşamasındaki Dokumanlar', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25007, 'Dokuman Revizyon Talebi', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25008, 'Revizyon Bekleyen Dokuman Listesi', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25009, 'Serbest Dokuman Revizyonu', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25010, 'Dokuman Arşivi', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25011, 'Dokuman Arşiv Listesi', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25014, 'Dokuman Hikayesi', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25015, 'Dokuman Yazıcı Listesi', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25017, 'Dokuman Servisi', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25018, 'Dokuman Yetkilendirme', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25019, 'Extra Dokuman Tanımları', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25020, 'Serbest Dokuman Hazırlama', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25022, 'İptal Edilen/Silinen Dokumanlar', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25023, 'Dokuman İptali/Silme', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (25033, 'Dokumanlar İçinde Arama', 1110);
EXECUTE PROCEDURE SP_FORMID_EKLE (10045, 'Rapor Listesi (Rapor Tanımlama)', 1880);
EXECUTE PROCEDURE SP_FORMID_EKLE (10027, 'Kullanıcı Yetkileri', 3200);
EXECUTE PROCEDURE SP_FORMID_EKLE (10032, 'Makro Menu', 1840);
EXECUTE PROCEDURE SP_FORMID_EKLE (10059, 'Tarih Aralığı', 1840);
EXECUTE PROCEDURE SP_FORMID_EKLE (10013, 'Dokuman Tip-Grup Varyasyon Listesi', 1130);
EXECUTE PROCEDURE SP_FORMID_EKLE (10041, 'Personel Planı', 2730);
EXECUTE PROCEDURE SP_FORMID_EKLE (10056, 'Süreç Listesi (Seçim)', 2900);
EXECUTE PROCEDURE SP_FORMID_EKLE (10003, 'Organizasyon Bölüm Ekle', 2510);
