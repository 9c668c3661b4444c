/*
 * Answers text lookups for the interface from constant UTF-16 tables compiled into the program. On
 * first use, buildIndex turns the tables into hashes held in one function-local static Index, and
 * every public function reads only that Index. ownText tries the account rows first, then the
 * table of the requested language, then the three-language base rows. englishBaseText reads only
 * the base rows' English column, and accountKeys and baseKeys return the keys in table order. An
 * empty or absent text comes back as no value rather than as an empty string.
 */
#include "settings/Catalogue.h"
#include "settings/AllowedValues.h"

#include <QHash>

#include <array>

// Every text of the interface, in all eight languages. Three tables: the account's keys with all eight
// languages in one row; the interface keys with Simplified Chinese, English and Japanese; and one table
// per remaining language for the interface keys. Terms kept the same across keys, per language:
//   archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv
//   extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken
namespace vorodorez::catalogue {

namespace {

// One row of the account table. The rows use designated initializers, so a text cannot land under
// the wrong language by position. A field left out stays null and later reads as no text for that
// language.
struct AccountRow {
    // Compared exactly. Because ownText looks in the account table first, a key here shadows the
    // same key in every other table for each language in languageCodes().
    const char16_t *key;
    // One text per language, in the order of languageCodes().
    const char16_t *zh;
    const char16_t *zh_Hant;
    const char16_t *en;
    const char16_t *ja;
    const char16_t *ko;
    const char16_t *fr;
    const char16_t *th;
    // buildIndex copies zh through de into a std::array<QString, 8> in this field order, and
    // ownText indexes that array by languageIndex(). Field order, array slots and languageCodes()
    // must therefore stay aligned: adding a language means a new field here, a ninth slot and a
    // new code.
    const char16_t *de;
};

// The rows that carry a text in all eight languages. Texts that use %1 or %2 carry the same
// markers in every column. One row holds an identical text in each column; it is repeated because
// a lookup that finds a row returns that language's cell and never falls back to another column.
constexpr AccountRow accountTable[] = {
    {
        .key = u"username",
        .zh = u"用户名",
        .zh_Hant = u"使用者名稱",
        .en = u"Username",
        .ja = u"ユーザー名",
        .ko = u"사용자 이름",
        .fr = u"Nom d’utilisateur",
        .th = u"ชื่อผู้ใช้",
        .de = u"Benutzername",
    },
    {
        .key = u"loginPassword",
        .zh = u"密码",
        .zh_Hant = u"密碼",
        .en = u"Password",
        .ja = u"パスワード",
        .ko = u"비밀번호",
        .fr = u"Mot de passe",
        .th = u"รหัสผ่าน",
        .de = u"Passwort",
    },
    {
        .key = u"signIn",
        .zh = u"登录",
        .zh_Hant = u"登入",
        .en = u"Sign in",
        .ja = u"サインイン",
        .ko = u"로그인",
        .fr = u"Se connecter",
        .th = u"ลงชื่อเข้าใช้",
        .de = u"Anmelden",
    },
    {
        .key = u"signOut",
        .zh = u"退出登录",
        .zh_Hant = u"登出",
        .en = u"Sign out",
        .ja = u"サインアウト",
        .ko = u"로그아웃",
        .fr = u"Se déconnecter",
        .th = u"ออกจากระบบ",
        .de = u"Abmelden",
    },
    {
        .key = u"register",
        .zh = u"创建账户",
        .zh_Hant = u"建立帳號",
        .en = u"Create account",
        .ja = u"アカウントを作成",
        .ko = u"계정 만들기",
        .fr = u"Créer un compte",
        .th = u"สร้างบัญชี",
        .de = u"Konto erstellen",
    },
    {
        .key = u"accountManage",
        .zh = u"管理账户",
        .zh_Hant = u"管理帳號",
        .en = u"Manage account",
        .ja = u"アカウントを管理",
        .ko = u"계정 관리",
        .fr = u"Gérer le compte",
        .th = u"จัดการบัญชี",
        .de = u"Konto verwalten",
    },
    {
        .key = u"mfaInstruction",
        .zh = u"输入 VORODOREZ Account 发给你的验证码。",
        .zh_Hant = u"輸入 VORODOREZ Account 傳給你的驗證碼。",
        .en = u"Enter the code sent by VORODOREZ Account.",
        .ja = u"VORODOREZ Account から届いたコードを入力してください。",
        .ko = u"VORODOREZ Account에서 보낸 코드를 입력하세요.",
        .fr = u"Saisissez le code envoyé par VORODOREZ Account.",
        .th = u"ป้อนรหัสที่ VORODOREZ Account ส่งให้คุณ",
        .de = u"Geben Sie den von VORODOREZ Account gesendeten Code ein.",
    },
    {
        .key = u"verificationCode",
        .zh = u"验证码",
        .zh_Hant = u"驗證碼",
        .en = u"Verification code",
        .ja = u"確認コード",
        .ko = u"인증 코드",
        .fr = u"Code de vérification",
        .th = u"รหัสยืนยัน",
        .de = u"Bestätigungscode",
    },
    {
        .key = u"accountCredentials",
        .zh = u"用户名或密码不正确。",
        .zh_Hant = u"使用者名稱或密碼不正確。",
        .en = u"Incorrect username or password.",
        .ja = u"ユーザー名またはパスワードが正しくありません。",
        .ko = u"사용자 이름 또는 비밀번호가 올바르지 않습니다.",
        .fr = u"Nom d’utilisateur ou mot de passe incorrect.",
        .th = u"ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง",
        .de = u"Benutzername oder Passwort ist falsch.",
    },
    {
        .key = u"accountUnavailable",
        .zh = u"账户服务不可用。本地下载仍可正常使用。",
        .zh_Hant = u"帳號服務無法使用。本機下載仍可正常使用。",
        .en = u"Account service unavailable. Local downloads still work.",
        .ja = u"アカウントサービスを利用できません。ローカルのダウンロードは引き続き使えます。",
        .ko = u"계정 서비스를 사용할 수 없습니다. 로컬 다운로드는 계속 사용할 수 있습니다.",
        .fr = u"Service de compte indisponible. Les téléchargements locaux fonctionnent toujours.",
        .th = u"บริการบัญชีไม่พร้อมใช้งาน การดาวน์โหลดในเครื่องยังใช้งานได้ตามปกติ",
        .de = u"Kontodienst nicht verfügbar. Lokale Downloads funktionieren weiterhin.",
    },
    {
        .key = u"accountCodeInvalid",
        .zh = u"验证码无效或已过期，请重新登录。",
        .zh_Hant = u"驗證碼無效或已過期，請重新登入。",
        .en = u"The code is invalid or expired. Sign in again.",
        .ja = u"コードが無効か、有効期限が切れています。もう一度サインインしてください。",
        .ko = u"코드가 잘못되었거나 만료되었습니다. 다시 로그인하세요.",
        .fr = u"Le code est invalide ou a expiré. Reconnectez-vous.",
        .th = u"รหัสไม่ถูกต้องหรือหมดอายุแล้ว โปรดลงชื่อเข้าใช้อีกครั้ง",
        .de = u"Der Code ist ungültig oder abgelaufen. Bitte erneut anmelden.",
    },
    {
        .key = u"accountExpired",
        .zh = u"登录已过期，请重新登录。",
        .zh_Hant = u"登入已過期，請重新登入。",
        .en = u"Session expired. Sign in again.",
        .ja = u"セッションの有効期限が切れました。もう一度サインインしてください。",
        .ko = u"세션이 만료되었습니다. 다시 로그인하세요.",
        .fr = u"Session expirée. Reconnectez-vous.",
        .th = u"เซสชันหมดอายุแล้ว โปรดลงชื่อเข้าใช้อีกครั้ง",
        .de = u"Sitzung abgelaufen. Bitte erneut anmelden.",
    },
    {
        .key = u"accountRateLimited",
        .zh = u"请求过于频繁，请稍后再试。",
        .zh_Hant = u"要求次數過多，請稍後再試。",
        .en = u"Too many requests. Try later.",
        .ja = u"リクエストが多すぎます。しばらくしてからもう一度お試しください。",
        .ko = u"요청이 너무 많습니다. 나중에 다시 시도하세요.",
        .fr = u"Trop de demandes. Réessayez plus tard.",
        .th = u"มีคำขอมากเกินไป โปรดลองอีกครั้งภายหลัง",
        .de = u"Zu viele Anfragen. Bitte später erneut versuchen.",
    },
    {
        .key = u"accountStorage",
        .zh = u"安全存储不可用，无法保存登录信息。",
        .zh_Hant = u"安全儲存空間無法使用，無法儲存登入資訊。",
        .en = u"Secure storage unavailable. Could not save sign-in.",
        .ja = u"安全な保存領域を利用できません。サインイン情報を保存できませんでした。",
        .ko = u"보안 저장소를 사용할 수 없습니다. 로그인 정보를 저장하지 못했습니다.",
        .fr = u"Stockage sécurisé indisponible. Impossible d’enregistrer la connexion.",
        .th = u"ที่จัดเก็บข้อมูลที่ปลอดภัยไม่พร้อมใช้งาน จึงบันทึกการลงชื่อเข้าใช้ไม่ได้",
        .de = u"Sicherer Speicher nicht verfügbar. Anmeldung konnte nicht gespeichert werden.",
    },
    {
        .key = u"syncInvalid",
        .zh = u"同步数据未通过安全检查。",
        .zh_Hant = u"同步資料未通過安全檢查。",
        .en = u"Sync data did not pass safety checks.",
        .ja = u"同期データが安全チェックを通過しませんでした。",
        .ko = u"동기화 데이터가 안전 검사를 통과하지 못했습니다.",
        .fr = u"Les données de synchronisation ont échoué aux contrôles de sécurité.",
        .th = u"ข้อมูลซิงค์ไม่ผ่านการตรวจสอบความปลอดภัย",
        .de = u"Die Synchronisierungsdaten haben die Sicherheitsprüfung nicht bestanden.",
    },
    {
        .key = u"lightSync",
        .zh = u"Vuzov Oded",
        .zh_Hant = u"Vuzov Oded",
        .en = u"Vuzov Oded",
        .ja = u"Vuzov Oded",
        .ko = u"Vuzov Oded",
        .fr = u"Vuzov Oded",
        .th = u"Vuzov Oded",
        .de = u"Vuzov Oded",
    },
    {
        .key = u"syncWorking",
        .zh = u"正在同步",
        .zh_Hant = u"同步中",
        .en = u"Syncing",
        .ja = u"同期中",
        .ko = u"동기화 중",
        .fr = u"Synchronisation en cours",
        .th = u"กำลังซิงค์",
        .de = u"Wird synchronisiert",
    },
    {
        .key = u"syncDone",
        .zh = u"已同步",
        .zh_Hant = u"已同步",
        .en = u"Synced",
        .ja = u"同期しました",
        .ko = u"동기화 완료",
        .fr = u"Synchronisé",
        .th = u"ซิงค์แล้ว",
        .de = u"Synchronisiert",
    },
    {
        .key = u"accountOptional",
        .zh = u"所有本机归档工具无需账户即可使用。",
        .zh_Hant = u"無需帳號即可使用所有本機壓縮檔工具。",
        .en = u"All local archive tools work without an account.",
        .ja = u"端末内の書庫機能はすべてアカウントなしで使えます。",
        .ko = u"모든 로컬 압축 파일 도구는 계정 없이 사용할 수 있습니다.",
        .fr = u"Tous les outils d’archive locaux fonctionnent sans compte.",
        .th = u"เครื่องมือไฟล์บีบอัดในเครื่องทั้งหมดใช้งานได้โดยไม่ต้องมีบัญชี",
        .de = u"Alle lokalen Archivwerkzeuge funktionieren ohne Konto.",
    },
    {
        .key = u"syncConsent",
        .zh = u"仅同步语言、默认格式和压缩预设。不含文件、路径、历史记录或密码。",
        .zh_Hant = u"僅同步語言、預設格式與壓縮預設集。不含檔案、路徑、記錄或密碼。",
        .en = u"Sync only language, default format and compression preset. No files, paths, history or "
              u"passwords.",
        .ja = u"同期するのは言語、既定の形式、圧縮プリセットのみです。ファイル、パス、履歴、パスワードは含ま"
              u"れません。",
        .ko = u"언어, 기본 형식, 압축 사전 설정만 동기화합니다. 파일, 경로, 기록, 비밀번호는 동기화하지 "
              u"않습니다.",
        .fr = u"Seuls la langue, le format par défaut et le préréglage de compression sont synchronisés. "
              u"Aucun fichier, chemin, historique ni mot de passe.",
        .th = u"ซิงค์เฉพาะภาษา รูปแบบเริ่มต้น และพรีเซ็ตการบีบอัด ไม่รวมไฟล์ เส้นทาง ประวัติ หรือรหัสผ่าน",
        .de = u"Nur Sprache, Standardformat und Komprimierungsvoreinstellung werden synchronisiert. Keine "
              u"Dateien, Pfade, Verläufe oder Passwörter.",
    },
    {
        .key = u"syncUpload",
        .zh = u"将设置保存到账户",
        .zh_Hant = u"將設定儲存到帳號",
        .en = u"Save settings to account",
        .ja = u"設定をアカウントに保存",
        .ko = u"설정을 계정에 저장",
        .fr = u"Enregistrer les réglages dans le compte",
        .th = u"บันทึกการตั้งค่าไปยังบัญชี",
        .de = u"Einstellungen im Konto speichern",
    },
    {
        .key = u"syncRestore",
        .zh = u"从账户恢复设置",
        .zh_Hant = u"從帳號還原設定",
        .en = u"Restore account settings",
        .ja = u"アカウントの設定を復元",
        .ko = u"계정 설정 복원",
        .fr = u"Restaurer les réglages du compte",
        .th = u"กู้คืนการตั้งค่าจากบัญชี",
        .de = u"Einstellungen aus dem Konto wiederherstellen",
    },
    {
        .key = u"syncUnavailable",
        .zh = u"同步不可用。本机工具仍可正常使用。",
        .zh_Hant = u"無法同步。本機工具仍可正常使用。",
        .en = u"Sync unavailable. Local tools still work.",
        .ja = u"同期を利用できません。端末内の機能は引き続き使えます。",
        .ko = u"동기화를 사용할 수 없습니다. 로컬 도구는 계속 사용할 수 있습니다.",
        .fr = u"Synchronisation indisponible. Les outils locaux fonctionnent toujours.",
        .th = u"ซิงค์ไม่พร้อมใช้งาน เครื่องมือในเครื่องยังใช้งานได้ตามปกติ",
        .de = u"Synchronisierung nicht verfügbar. Lokale Werkzeuge funktionieren weiterhin.",
    },
    {
        .key = u"extractAnyway",
        .zh = u"仍然解压",
        .zh_Hant = u"仍要解壓",
        .en = u"Extract anyway",
        .ja = u"それでも展開",
        .ko = u"그래도 압축 풀기",
        .fr = u"Extraire quand même",
        .th = u"แตกไฟล์ต่อไป",
        .de = u"Trotzdem entpacken",
    },
    {
        .key = u"extractIntact",
        .zh = u"解压完好的文件",
        .zh_Hant = u"解壓完好的檔案",
        .en = u"Extract intact files",
        .ja = u"無傷のファイルを展開",
        .ko = u"손상되지 않은 파일 압축 풀기",
        .fr = u"Extraire les fichiers intacts",
        .th = u"แตกเฉพาะไฟล์ที่ไม่เสียหาย",
        .de = u"Unbeschädigte Dateien entpacken",
    },
    {
        .key = u"encryptedMember",
        .zh = u"已加密：需要密码才能解压",
        .zh_Hant = u"已加密：需要密碼才能解壓縮",
        .en = u"Encrypted: needs the password to extract",
        .ja = u"暗号化済み：展開にはパスワードが必要です",
        .ko = u"암호화됨: 압축을 풀려면 비밀번호가 필요합니다",
        .fr = u"Chiffré : le mot de passe est nécessaire pour l’extraire",
        .th = u"เข้ารหัสไว้: ต้องใช้รหัสผ่านจึงจะแตกไฟล์ได้",
        .de = u"Verschlüsselt: Zum Entpacken wird das Passwort benötigt",
    },
    {
        .key = u"intactPlaced",
        .zh = u"已解压 %1 个完好的文件。未解压的损坏文件：%2",
        .zh_Hant = u"已解壓 %1 個完好的檔案。未解壓的損壞檔案：%2",
        .en = u"Extracted %1 intact files. Damaged, not extracted: %2",
        .ja = u"無傷のファイルを %1 個展開しました。破損のため展開しなかったファイル：%2",
        .ko = u"손상되지 않은 파일 %1개를 압축 해제했습니다. 손상되어 풀지 않은 파일: %2",
        .fr = u"%1 fichiers intacts extraits. Endommagés, non extraits : %2",
        .th = u"แตกไฟล์ที่ไม่เสียหายแล้ว %1 ไฟล์ ไฟล์ที่เสียหายและไม่ได้แตก: %2",
        .de = u"%1 unbeschädigte Dateien entpackt. Beschädigt, nicht entpackt: %2",
    },
    {
        .key = u"openFolder",
        .zh = u"打开文件夹",
        .zh_Hant = u"開啟資料夾",
        .en = u"Open folder",
        .ja = u"フォルダーを開く",
        .ko = u"폴더 열기",
        .fr = u"Ouvrir le dossier",
        .th = u"เปิดโฟลเดอร์",
        .de = u"Ordner öffnen",
    },
    {
        .key = u"cancelled",
        .zh = u"已取消。",
        .zh_Hant = u"已取消。",
        .en = u"Cancelled.",
        .ja = u"キャンセルしました。",
        .ko = u"취소했습니다.",
        .fr = u"Annulé.",
        .th = u"ยกเลิกแล้ว",
        .de = u"Abgebrochen.",
    },
    {
        .key = u"unsafeMember",
        .zh = u"已拒绝“%1”：含有不安全项目的压缩包只能解压单个无害的文件。",
        .zh_Hant = u"已拒絕「%1」：含有不安全項目的壓縮檔只能解壓縮單一無害的檔案。",
        .en = u"“%1” is refused: from an archive with unsafe entries, only a single harmless file can be "
              u"extracted.",
        .ja = u"「%1」は拒否されました。危険な項目を含む書庫からは、無害なファイルを1つだけ展開できます。",
        .ko = u"‘%1’ 항목은 거부되었습니다. 안전하지 않은 항목이 있는 압축 파일에서는 무해한 파일 하나만 "
              u"압축 해제할 수 있습니다.",
        .fr =
            u"« %1 » est refusé : d’une archive contenant des éléments dangereux, seul un fichier inoffensif "
            u"peut être extrait.",
        .th = u"ปฏิเสธ “%1” แล้ว: ไฟล์บีบอัดที่มีรายการไม่ปลอดภัยแตกไฟล์ได้เพียงไฟล์เดียวที่ไม่เป็นอันตรายเท่านั้น",
        .de = u"„%1“ wird verweigert: Aus einem Archiv mit unsicheren Einträgen kann nur eine einzelne "
              u"harmlose "
              u"Datei entpackt werden.",
    },
    {
        .key = u"archives",
        .zh = u"压缩包",
        .zh_Hant = u"壓縮檔",
        .en = u"Archives",
        .ja = u"書庫",
        .ko = u"압축 파일",
        .fr = u"Archives",
        .th = u"ไฟล์บีบอัด",
        .de = u"Archive",
    },
    {
        .key = u"showInFolder",
        .zh = u"在文件夹中显示",
        .zh_Hant = u"在資料夾中顯示",
        .en = u"Show in folder",
        .ja = u"フォルダーで表示",
        .ko = u"폴더에서 보기",
        .fr = u"Afficher dans le dossier",
        .th = u"แสดงในโฟลเดอร์",
        .de = u"Im Ordner zeigen",
    },
};

// A row for the three languages whose interface texts live in the base table. The other five
// languages take their texts for these keys from their own KeyText tables.
struct BaseRow {
    const char16_t *key;
    const char16_t *zh;
    const char16_t *en;
    // ownText reaches these columns only for a language that has no table in Index::perLanguage,
    // which here means zh, en and ja.
    const char16_t *ja;
};

// The interface keys. baseKeys() lists them in this order, and englishBaseText reads only their en
// column. The make and start rows hold the same texts in all three languages but are separate
// keys, each looked up on its own.
constexpr BaseRow baseTable[] = {
    {
        .key = u"name",
        .zh = u"VORODOREZ 归档",
        .en = u"VORODOREZ Archive",
        .ja = u"VORODOREZアーカイブ",
    },
    {
        .key = u"tagline",
        .zh = u"文件，不需要离开你的电脑。",
        .en = u"Your files stay on your computer.",
        .ja = u"ファイルは端末から離れません。",
    },
    {
        .key = u"home",
        .zh = u"首页",
        .en = u"Home",
        .ja = u"ホーム",
    },
    {
        .key = u"browse",
        .zh = u"浏览",
        .en = u"Browse",
        .ja = u"閲覧",
    },
    {
        .key = u"create",
        .zh = u"创建",
        .en = u"Create",
        .ja = u"作成",
    },
    {
        .key = u"settings",
        .zh = u"设置",
        .en = u"Settings",
        .ja = u"設定",
    },
    {
        .key = u"drop",
        .zh = u"拖入压缩包即可开始",
        .en = u"Drop an archive to begin",
        .ja = u"書庫をドロップして開始",
    },
    {
        .key = u"open",
        .zh = u"打开压缩包",
        .en = u"Open archive",
        .ja = u"書庫を開く",
    },
    {
        .key = u"make",
        .zh = u"创建压缩包",
        .en = u"Create archive",
        .ja = u"書庫を作成",
    },
    {
        .key = u"extract",
        .zh = u"智能解压",
        .en = u"Smart extract",
        .ja = u"スマート展開",
    },
    {
        .key = u"selected",
        .zh = u"解压所选项",
        .en = u"Extract selected",
        .ja = u"選択項目を展開",
    },
    {
        .key = u"preview",
        .zh = u"预览所选项",
        .en = u"Preview selected",
        .ja = u"選択項目をプレビュー",
    },
    {
        .key = u"test",
        .zh = u"测试完整性",
        .en = u"Test integrity",
        .ja = u"整合性をテスト",
    },
    {
        .key = u"empty",
        .zh = u"打开压缩包即可浏览其中的内容。",
        .en = u"Open an archive to browse its contents.",
        .ja = u"書庫を開くと、内容を閲覧できます。",
    },
    {
        .key = u"scan",
        .zh = u"安全检查",
        .en = u"Safety check",
        .ja = u"安全チェック",
    },
    {
        .key = u"safe",
        .zh = u"未发现明显风险",
        .en = u"No obvious risks found",
        .ja = u"明らかなリスクは見つかりません",
    },
    {
        .key = u"risks",
        .zh = u"部分项目需要注意",
        .en = u"Items need your attention",
        .ja = u"確認が必要な項目があります",
    },
    {
        .key = u"blocked",
        .zh = u"检测到不安全的路径或链接，已阻止解压。",
        .en = u"Unsafe paths or links detected. Extraction is blocked.",
        .ja = u"危険なパスやリンクが見つかったため、展開をブロックしました。",
    },
    {
        .key = u"safeSelection",
        .zh = u"此压缩包中有不安全的项目，只能解压所选的安全文件。",
        .en = u"This archive contains unsafe entries. Only the selected safe file can be extracted.",
        .ja = u"この書庫には危険な項目が含まれています。展開できるのは選択した安全なファイルだけです。",
    },
    {
        .key = u"bomb",
        .zh = u"解压后的体积或文件数量异常。请检查来源和可用空间。",
        .en = u"Unusual expanded size or file count. Check the source and free space.",
        .ja = u"展開後の容量またはファイル数が異常です。入手元と空き容量を確認してください。",
    },
    {
        .key = u"executable",
        .zh = u"包含可执行文件。",
        .en = u"Contains executable files.",
        .ja = u"実行ファイルが含まれています。",
    },
    {
        .key = u"disguised",
        .zh = u"包含伪装的双重扩展名。",
        .en = u"Contains disguised double extensions.",
        .ja = u"偽装された二重拡張子が含まれています。",
    },
    {
        .key = u"continue",
        .zh = u"我已了解，继续",
        .en = u"I understand, continue",
        .ja = u"理解したうえで続行",
    },
    {
        .key = u"unlock",
        .zh = u"打开",
        .en = u"Open",
        .ja = u"開く",
    },
    {
        .key = u"cancel",
        .zh = u"取消",
        .en = u"Cancel",
        .ja = u"キャンセル",
    },
    {
        .key = u"working",
        .zh = u"正在处理",
        .en = u"Working",
        .ja = u"処理中",
    },
    {
        .key = u"sourceFile",
        .zh = u"选择文件",
        .en = u"Choose file",
        .ja = u"ファイルを選択",
    },
    {
        .key = u"backFolder",
        .zh = u"返回上级文件夹",
        .en = u"Back to parent folder",
        .ja = u"親フォルダーに戻る",
    },
    {
        .key = u"close",
        .zh = u"关闭",
        .en = u"Close",
        .ja = u"閉じる",
    },
    {
        .key = u"destination",
        .zh = u"解压到",
        .en = u"Extract to",
        .ja = u"展開先",
    },
    {
        .key = u"choose",
        .zh = u"选择目标位置",
        .en = u"Choose destination",
        .ja = u"展開先を選択",
    },
    {
        .key = u"source",
        .zh = u"选择要压缩的文件夹",
        .en = u"Choose folder to archive",
        .ja = u"書庫にするフォルダーを選択",
    },
    {
        .key = u"save",
        .zh = u"保存压缩包",
        .en = u"Save archive",
        .ja = u"書庫を保存",
    },
    {
        .key = u"format",
        .zh = u"格式",
        .en = u"Format",
        .ja = u"形式",
    },
    {
        .key = u"preset",
        .zh = u"预设",
        .en = u"Preset",
        .ja = u"プリセット",
    },
    {
        .key = u"fastest",
        .zh = u"最快",
        .en = u"Fastest",
        .ja = u"最速",
    },
    {
        .key = u"balanced",
        .zh = u"均衡",
        .en = u"Balanced",
        .ja = u"バランス",
    },
    {
        .key = u"smallest",
        .zh = u"最小",
        .en = u"Smallest",
        .ja = u"最小サイズ",
    },
    {
        .key = u"longterm",
        .zh = u"长期保存",
        .en = u"Long-term archive",
        .ja = u"長期保存",
    },
    {
        .key = u"password",
        .zh = u"密码（可选）",
        .en = u"Password (optional)",
        .ja = u"パスワード（任意）",
    },
    {
        .key = u"passwordNeeded",
        .zh = u"压缩包密码",
        .en = u"Archive password",
        .ja = u"書庫のパスワード",
    },
    {
        .key = u"start",
        .zh = u"创建压缩包",
        .en = u"Create archive",
        .ja = u"書庫を作成",
    },
    {
        .key = u"done",
        .zh = u"完成",
        .en = u"Done",
        .ja = u"完了",
    },
    {
        .key = u"error",
        .zh = u"操作失败",
        .en = u"Operation failed",
        .ja = u"操作に失敗しました",
    },
    {
        .key = u"testOk",
        .zh = u"压缩包测试通过。",
        .en = u"Archive test passed.",
        .ja = u"書庫のテストは正常に完了しました。",
    },
    {
        .key = u"conflict",
        .zh = u"已存在的文件",
        .en = u"Existing files",
        .ja = u"既存のファイル",
    },
    {
        .key = u"skip",
        .zh = u"跳过",
        .en = u"Skip",
        .ja = u"スキップ",
    },
    {
        .key = u"replace",
        .zh = u"替换",
        .en = u"Replace",
        .ja = u"置き換える",
    },
    {
        .key = u"both",
        .zh = u"保留两者",
        .en = u"Keep both",
        .ja = u"両方を残す",
    },
    {
        .key = u"newer",
        .zh = u"仅替换较旧的文件",
        .en = u"Replace only older files",
        .ja = u"古いファイルのみ置き換える",
    },
    {
        .key = u"encoding",
        .zh = u"文件名编码",
        .en = u"Filename encoding",
        .ja = u"ファイル名の文字コード",
    },
    {
        .key = u"cache",
        .zh = u"清除预览文件",
        .en = u"Clear preview files",
        .ja = u"プレビューファイルを消去",
    },
    {
        .key = u"privacy",
        .zh = u"文件和压缩包密码绝不会上传。压缩包处理全部在本机完成。",
        .en = u"Files and archive passwords are never uploaded. Archive work stays on this device.",
        .ja = u"ファイルと書庫のパスワードがアップロードされることはありません。書庫の処理はこの端末内で完結"
              u"します。",
    },
    {
        .key = u"account",
        .zh = u"VORODOREZ Account（可选）",
        .en = u"VORODOREZ Account (optional)",
        .ja = u"VORODOREZアカウント（任意）",
    },
    {
        .key = u"accountPending",
        .zh = u"账户同步尚未连接。核心工具无需账户。",
        .en = u"Account sync is not connected yet. Core tools need no account.",
        .ja = u"アカウント同期はまだ接続されていません。基本機能はアカウントなしで使えます。",
    },
    {
        .key = u"local",
        .zh = u"本机处理 · 无需账户",
        .en = u"Local processing · No account needed",
        .ja = u"端末内で処理・アカウント不要",
    },
    {
        .key = u"nameCol",
        .zh = u"名称",
        .en = u"Name",
        .ja = u"名前",
    },
    {
        .key = u"size",
        .zh = u"大小",
        .en = u"Size",
        .ja = u"サイズ",
    },
    {
        .key = u"packed",
        .zh = u"压缩后",
        .en = u"Packed",
        .ja = u"圧縮後",
    },
    {
        .key = u"modified",
        .zh = u"修改时间",
        .en = u"Modified",
        .ja = u"更新日時",
    },
};

// One key and its text in a single language. Which language a table holds is fixed only where
// buildIndex files it in Index::perLanguage.
struct KeyText {
    const char16_t *key;
    // A null here reads as an empty QString, which ownText reports as no value.
    const char16_t *text;
};

// Traditional Chinese texts for the interface keys, filed under zh_Hant. Once a language has a
// table of its own, ownText never reads the base table for it: a key missing from this table
// yields no value, not the Simplified Chinese text.
constexpr KeyText zhHantTable[] = {
    {u"name", u"VORODOREZ 壓縮檔"},
    {u"tagline", u"檔案，不需要離開你的電腦。"},
    {u"home", u"首頁"},
    {u"browse", u"瀏覽"},
    {u"create", u"建立"},
    {u"settings", u"設定"},
    {u"drop", u"拖入壓縮檔即可開始"},
    {u"open", u"開啟壓縮檔"},
    {u"make", u"建立壓縮檔"},
    {u"extract", u"智慧解壓縮"},
    {u"selected", u"解壓縮所選項目"},
    {u"preview", u"預覽所選項目"},
    {u"test", u"測試完整性"},
    {u"empty", u"開啟壓縮檔即可瀏覽其中的內容。"},
    {u"scan", u"安全檢查"},
    {u"safe", u"未發現明顯風險"},
    {u"risks", u"部分項目需要注意"},
    {u"blocked", u"偵測到不安全的路徑或連結，已阻止解壓縮。"},
    {u"safeSelection", u"此壓縮檔含有不安全的項目，只能解壓縮所選的安全檔案。"},
    {u"bomb", u"解壓縮後的大小或檔案數量異常。請檢查來源與可用空間。"},
    {u"executable", u"含有可執行檔。"},
    {u"disguised", u"含有偽裝的雙重副檔名。"},
    {u"continue", u"我了解，繼續"},
    {u"unlock", u"開啟"},
    {u"cancel", u"取消"},
    {u"working", u"處理中"},
    {u"sourceFile", u"選擇檔案"},
    {u"backFolder", u"返回上層資料夾"},
    {u"close", u"關閉"},
    {u"destination", u"解壓縮至"},
    {u"choose", u"選擇目標位置"},
    {u"source", u"選擇要壓縮的資料夾"},
    {u"save", u"儲存壓縮檔"},
    {u"format", u"格式"},
    {u"preset", u"預設集"},
    {u"fastest", u"最快"},
    {u"balanced", u"平衡"},
    {u"smallest", u"最小"},
    {u"longterm", u"長期保存"},
    {u"password", u"密碼（選用）"},
    {u"passwordNeeded", u"壓縮檔密碼"},
    {u"start", u"建立壓縮檔"},
    {u"done", u"完成"},
    {u"error", u"操作失敗"},
    {u"testOk", u"壓縮檔測試通過。"},
    {u"conflict", u"已存在的檔案"},
    {u"skip", u"略過"},
    {u"replace", u"取代"},
    {u"both", u"保留兩者"},
    {u"newer", u"僅取代較舊的檔案"},
    {u"encoding", u"檔名編碼"},
    {u"cache", u"清除預覽檔案"},
    {u"privacy", u"檔案和壓縮檔密碼絕不會上傳。壓縮檔處理全部在本機完成。"},
    {u"account", u"VORODOREZ Account（選用）"},
    {u"accountPending", u"帳號同步尚未連線。核心工具不需要帳號。"},
    {u"local", u"本機處理 · 不需帳號"},
    {u"nameCol", u"名稱"},
    {u"size", u"大小"},
    {u"packed", u"壓縮後"},
    {u"modified", u"修改時間"},
};

// Korean texts, filed under ko. The name row repeats the base table's English text, because lookup
// for ko never consults the base table and so cannot borrow it from there.
constexpr KeyText koTable[] = {
    {u"name", u"VORODOREZ Archive"},
    {u"tagline", u"파일은 컴퓨터를 떠나지 않습니다."},
    {u"home", u"홈"},
    {u"browse", u"찾아보기"},
    {u"create", u"만들기"},
    {u"settings", u"설정"},
    {u"drop", u"압축 파일을 끌어다 놓아 시작하세요"},
    {u"open", u"압축 파일 열기"},
    {u"make", u"압축 파일 만들기"},
    {u"extract", u"스마트 압축 해제"},
    {u"selected", u"선택 항목 압축 해제"},
    {u"preview", u"선택 항목 미리 보기"},
    {u"test", u"무결성 테스트"},
    {u"empty", u"압축 파일을 열면 내용을 찾아볼 수 있습니다."},
    {u"scan", u"안전 검사"},
    {u"safe", u"뚜렷한 위험이 발견되지 않았습니다"},
    {u"risks", u"확인이 필요한 항목이 있습니다"},
    {u"blocked", u"안전하지 않은 경로나 링크가 발견되어 압축 해제를 차단했습니다."},
    {u"safeSelection",
     u"이 압축 파일에는 안전하지 않은 항목이 있습니다. 선택한 안전한 파일만 압축 해제할 수 있습니다."},
    {u"bomb", u"압축 해제 후 크기나 파일 수가 비정상적입니다. 출처와 여유 공간을 확인하세요."},
    {u"executable", u"실행 파일이 포함되어 있습니다."},
    {u"disguised", u"위장된 이중 확장자가 포함되어 있습니다."},
    {u"continue", u"이해했습니다, 계속하기"},
    {u"unlock", u"열기"},
    {u"cancel", u"취소"},
    {u"working", u"처리 중"},
    {u"sourceFile", u"파일 선택"},
    {u"backFolder", u"상위 폴더로 돌아가기"},
    {u"close", u"닫기"},
    {u"destination", u"압축 해제 위치"},
    {u"choose", u"위치 선택"},
    {u"source", u"압축할 폴더 선택"},
    {u"save", u"압축 파일 저장"},
    {u"format", u"형식"},
    {u"preset", u"사전 설정"},
    {u"fastest", u"가장 빠르게"},
    {u"balanced", u"균형"},
    {u"smallest", u"가장 작게"},
    {u"longterm", u"장기 보관"},
    {u"password", u"비밀번호(선택 사항)"},
    {u"passwordNeeded", u"압축 파일 비밀번호"},
    {u"start", u"압축 파일 만들기"},
    {u"done", u"완료"},
    {u"error", u"작업에 실패했습니다"},
    {u"testOk", u"압축 파일 테스트를 통과했습니다."},
    {u"conflict", u"기존 파일"},
    {u"skip", u"건너뛰기"},
    {u"replace", u"바꾸기"},
    {u"both", u"모두 유지"},
    {u"newer", u"오래된 파일만 바꾸기"},
    {u"encoding", u"파일 이름 인코딩"},
    {u"cache", u"미리 보기 파일 지우기"},
    {u"privacy",
     u"파일과 압축 파일 비밀번호는 절대 업로드되지 않습니다. 압축 파일 작업은 이 기기에서만 이루어집니다."},
    {u"account", u"VORODOREZ Account(선택 사항)"},
    {u"accountPending", u"계정 동기화가 아직 연결되지 않았습니다. 핵심 도구는 계정 없이 사용할 수 있습니다."},
    {u"local", u"로컬 처리 · 계정 필요 없음"},
    {u"nameCol", u"이름"},
    {u"size", u"크기"},
    {u"packed", u"압축 크기"},
    {u"modified", u"수정일"},
};

// French texts, filed under fr. As in the Korean table, the name row repeats the English text.
// Keys are compared exactly, so a key spelled differently here than in baseTable simply yields no
// French text.
constexpr KeyText frTable[] = {
    {u"name", u"VORODOREZ Archive"},
    {u"tagline", u"Vos fichiers restent sur votre ordinateur."},
    {u"home", u"Accueil"},
    {u"browse", u"Parcourir"},
    {u"create", u"Créer"},
    {u"settings", u"Réglages"},
    {u"drop", u"Déposez une archive pour commencer"},
    {u"open", u"Ouvrir une archive"},
    {u"make", u"Créer une archive"},
    {u"extract", u"Extraction intelligente"},
    {u"selected", u"Extraire la sélection"},
    {u"preview", u"Aperçu de la sélection"},
    {u"test", u"Tester l’intégrité"},
    {u"empty", u"Ouvrez une archive pour parcourir son contenu."},
    {u"scan", u"Contrôle de sécurité"},
    {u"safe", u"Aucun risque évident détecté"},
    {u"risks", u"Des éléments requièrent votre attention"},
    {u"blocked", u"Chemins ou liens dangereux détectés. L’extraction est bloquée."},
    {u"safeSelection",
     u"Cette archive contient des éléments dangereux. Seul le fichier sûr sélectionné peut être extrait."},
    {u"bomb",
     u"Taille extraite ou nombre de fichiers inhabituel. Vérifiez la provenance et l’espace disponible."},
    {u"executable", u"Contient des fichiers exécutables."},
    {u"disguised", u"Contient des doubles extensions trompeuses."},
    {u"continue", u"J’ai compris, continuer"},
    {u"unlock", u"Ouvrir"},
    {u"cancel", u"Annuler"},
    {u"working", u"Traitement en cours"},
    {u"sourceFile", u"Choisir un fichier"},
    {u"backFolder", u"Revenir au dossier parent"},
    {u"close", u"Fermer"},
    {u"destination", u"Extraire vers"},
    {u"choose", u"Choisir la destination"},
    {u"source", u"Choisir le dossier à archiver"},
    {u"save", u"Enregistrer l’archive"},
    {u"format", u"Format"},
    {u"preset", u"Préréglage"},
    {u"fastest", u"Le plus rapide"},
    {u"balanced", u"Équilibré"},
    {u"smallest", u"Le plus compact"},
    {u"longterm", u"Archivage à long terme"},
    {u"password", u"Mot de passe (facultatif)"},
    {u"passwordNeeded", u"Mot de passe de l’archive"},
    {u"start", u"Créer une archive"},
    {u"done", u"Terminé"},
    {u"error", u"Échec de l’opération"},
    {u"testOk", u"Test de l’archive réussi."},
    {u"conflict", u"Fichiers existants"},
    {u"skip", u"Ignorer"},
    {u"replace", u"Remplacer"},
    {u"both", u"Conserver les deux"},
    {u"newer", u"Remplacer uniquement les fichiers plus anciens"},
    {u"encoding", u"Encodage des noms de fichiers"},
    {u"cache", u"Effacer les fichiers d’aperçu"},
    {u"privacy", u"Les fichiers et les mots de passe d’archive ne sont jamais envoyés. Le traitement des "
                 u"archives reste sur cet appareil."},
    {u"account", u"VORODOREZ Account (facultatif)"},
    {u"accountPending", u"La synchronisation du compte n’est pas encore disponible. Les outils principaux "
                        u"fonctionnent sans compte."},
    {u"local", u"Traitement local · Aucun compte requis"},
    {u"nameCol", u"Nom"},
    {u"size", u"Taille"},
    {u"packed", u"Compressé"},
    {u"modified", u"Modifié le"},
};

// Thai texts, filed under th. Several texts that end with a full stop in other tables, such as
// testOk, end without one here. The name row again repeats the English text.
constexpr KeyText thTable[] = {
    {u"name", u"VORODOREZ Archive"},
    {u"tagline", u"ไฟล์ของคุณอยู่บนคอมพิวเตอร์ของคุณ"},
    {u"home", u"หน้าแรก"},
    {u"browse", u"เรียกดู"},
    {u"create", u"สร้าง"},
    {u"settings", u"การตั้งค่า"},
    {u"drop", u"ลากไฟล์บีบอัดมาวางเพื่อเริ่มต้น"},
    {u"open", u"เปิดไฟล์บีบอัด"},
    {u"make", u"สร้างไฟล์บีบอัด"},
    {u"extract", u"แตกไฟล์อัจฉริยะ"},
    {u"selected", u"แตกไฟล์ที่เลือก"},
    {u"preview", u"ดูตัวอย่างรายการที่เลือก"},
    {u"test", u"ทดสอบความสมบูรณ์"},
    {u"empty", u"เปิดไฟล์บีบอัดเพื่อเรียกดูเนื้อหา"},
    {u"scan", u"ตรวจสอบความปลอดภัย"},
    {u"safe", u"ไม่พบความเสี่ยงที่ชัดเจน"},
    {u"risks", u"มีรายการที่ต้องตรวจสอบ"},
    {u"blocked", u"ตรวจพบเส้นทางหรือลิงก์ที่ไม่ปลอดภัย จึงบล็อกการแตกไฟล์"},
    {u"safeSelection", u"ไฟล์บีบอัดนี้มีรายการที่ไม่ปลอดภัย แตกไฟล์ได้เฉพาะไฟล์ที่ปลอดภัยซึ่งเลือกไว้เท่านั้น"},
    {u"bomb", u"ขนาดหลังแตกไฟล์หรือจำนวนไฟล์ผิดปกติ โปรดตรวจสอบแหล่งที่มาและพื้นที่ว่าง"},
    {u"executable", u"มีไฟล์ที่เรียกใช้งานได้"},
    {u"disguised", u"มีไฟล์ที่ใช้นามสกุลซ้อนเพื่ออำพราง"},
    {u"continue", u"เข้าใจแล้ว ดำเนินการต่อ"},
    {u"unlock", u"เปิด"},
    {u"cancel", u"ยกเลิก"},
    {u"working", u"กำลังดำเนินการ"},
    {u"sourceFile", u"เลือกไฟล์"},
    {u"backFolder", u"กลับไปยังโฟลเดอร์ระดับบน"},
    {u"close", u"ปิด"},
    {u"destination", u"แตกไฟล์ไปที่"},
    {u"choose", u"เลือกปลายทาง"},
    {u"source", u"เลือกโฟลเดอร์ที่จะบีบอัด"},
    {u"save", u"บันทึกไฟล์บีบอัด"},
    {u"format", u"รูปแบบ"},
    {u"preset", u"พรีเซ็ต"},
    {u"fastest", u"เร็วที่สุด"},
    {u"balanced", u"สมดุล"},
    {u"smallest", u"เล็กที่สุด"},
    {u"longterm", u"เก็บถาวรระยะยาว"},
    {u"password", u"รหัสผ่าน (ไม่บังคับ)"},
    {u"passwordNeeded", u"รหัสผ่านไฟล์บีบอัด"},
    {u"start", u"สร้างไฟล์บีบอัด"},
    {u"done", u"เสร็จสิ้น"},
    {u"error", u"ดำเนินการไม่สำเร็จ"},
    {u"testOk", u"ไฟล์บีบอัดผ่านการทดสอบ"},
    {u"conflict", u"ไฟล์ที่มีอยู่แล้ว"},
    {u"skip", u"ข้าม"},
    {u"replace", u"แทนที่"},
    {u"both", u"เก็บไว้ทั้งสองไฟล์"},
    {u"newer", u"แทนที่เฉพาะไฟล์ที่เก่ากว่า"},
    {u"encoding", u"รหัสอักขระชื่อไฟล์"},
    {u"cache", u"ล้างไฟล์ตัวอย่าง"},
    {u"privacy", u"ไฟล์และรหัสผ่านไฟล์บีบอัดจะไม่ถูกอัปโหลดเลย การจัดการไฟล์บีบอัดทั้งหมดทำในเครื่องนี้"},
    {u"account", u"VORODOREZ Account (ไม่บังคับ)"},
    {u"accountPending", u"ยังไม่ได้เชื่อมต่อการซิงค์บัญชี เครื่องมือหลักใช้งานได้โดยไม่ต้องมีบัญชี"},
    {u"local", u"ประมวลผลในเครื่อง · ไม่ต้องใช้บัญชี"},
    {u"nameCol", u"ชื่อ"},
    {u"size", u"ขนาด"},
    {u"packed", u"ขนาดบีบอัด"},
    {u"modified", u"แก้ไขล่าสุด"},
};

// German texts, filed under de. Its keys follow baseTable, and a key that is present in baseTable
// but absent here gives no German text rather than the English one.
constexpr KeyText deTable[] = {
    {u"name", u"VORODOREZ Archive"},
    {u"tagline", u"Deine Dateien bleiben auf deinem Computer."},
    {u"home", u"Start"},
    {u"browse", u"Durchsuchen"},
    {u"create", u"Erstellen"},
    {u"settings", u"Einstellungen"},
    {u"drop", u"Archiv hierher ziehen, um zu beginnen"},
    {u"open", u"Archiv öffnen"},
    {u"make", u"Archiv erstellen"},
    {u"extract", u"Intelligent entpacken"},
    {u"selected", u"Auswahl entpacken"},
    {u"preview", u"Vorschau der Auswahl"},
    {u"test", u"Integrität testen"},
    {u"empty", u"Archiv öffnen, um den Inhalt anzuzeigen."},
    {u"scan", u"Sicherheitsprüfung"},
    {u"safe", u"Keine offensichtlichen Risiken gefunden"},
    {u"risks", u"Einige Einträge erfordern Aufmerksamkeit"},
    {u"blocked", u"Unsichere Pfade oder Links erkannt. Das Entpacken ist gesperrt."},
    {u"safeSelection",
     u"Dieses Archiv enthält unsichere Einträge. Nur die ausgewählte sichere Datei kann entpackt werden."},
    {u"bomb", u"Ungewöhnliche Größe oder Dateianzahl nach dem Entpacken. Bitte Herkunft und freien "
              u"Speicherplatz prüfen."},
    {u"executable", u"Enthält ausführbare Dateien."},
    {u"disguised", u"Enthält getarnte doppelte Dateiendungen."},
    {u"continue", u"Verstanden, fortfahren"},
    {u"unlock", u"Öffnen"},
    {u"cancel", u"Abbrechen"},
    {u"working", u"Wird bearbeitet"},
    {u"sourceFile", u"Datei auswählen"},
    {u"backFolder", u"Zurück zum übergeordneten Ordner"},
    {u"close", u"Schließen"},
    {u"destination", u"Entpacken nach"},
    {u"choose", u"Ziel auswählen"},
    {u"source", u"Zu archivierenden Ordner auswählen"},
    {u"save", u"Archiv speichern"},
    {u"format", u"Format"},
    {u"preset", u"Voreinstellung"},
    {u"fastest", u"Am schnellsten"},
    {u"balanced", u"Ausgewogen"},
    {u"smallest", u"Am kleinsten"},
    {u"longterm", u"Langzeitarchiv"},
    {u"password", u"Passwort (optional)"},
    {u"passwordNeeded", u"Archivpasswort"},
    {u"start", u"Archiv erstellen"},
    {u"done", u"Fertig"},
    {u"error", u"Vorgang fehlgeschlagen"},
    {u"testOk", u"Archivtest bestanden."},
    {u"conflict", u"Vorhandene Dateien"},
    {u"skip", u"Überspringen"},
    {u"replace", u"Ersetzen"},
    {u"both", u"Beide behalten"},
    {u"newer", u"Nur ältere Dateien ersetzen"},
    {u"encoding", u"Dateinamenskodierung"},
    {u"cache", u"Vorschaudateien löschen"},
    {u"privacy",
     u"Dateien und Archivpasswörter werden nie hochgeladen. Die Archivverarbeitung bleibt auf diesem Gerät."},
    {u"account", u"VORODOREZ Account (optional)"},
    {u"accountPending",
     u"Die Kontosynchronisierung ist noch nicht angebunden. Die Kernwerkzeuge funktionieren ohne Konto."},
    {u"local", u"Lokale Verarbeitung · Kein Konto nötig"},
    {u"nameCol", u"Name"},
    {u"size", u"Größe"},
    {u"packed", u"Gepackt"},
    {u"modified", u"Geändert"},
};

// The tables regrouped for lookup. It is built once by buildIndex and never changed afterwards, so
// references into it stay valid for the rest of the program.
struct Index {
    // Key to its eight texts in languageCodes() order, so the position from languageIndex() picks
    // a language's slot directly. For example, ko is at position 4.
    QHash<QString, std::array<QString, 8>> account;
    QHash<QString, QHash<QString, QString>> base;        // key -> the texts of zh, en and ja
    QHash<QString, QHash<QString, QString>> perLanguage; // language -> key -> text
    // QHash keeps no order, so the keys are also collected in table order for accountKeys().
    QStringList accountKeys;
    // The same for baseKeys(), in baseTable order from name to modified.
    QStringList baseKeys;
};

// Converts a null-terminated UTF-16 literal. A null pointer, which is what a field left out of a
// designated initializer holds, gives an empty QString.
QString text(const char16_t *utf16) {
    return utf16 ? QString::fromUtf16(utf16) : QString();
}

// N is deduced from the array reference, so the range-for walks exactly the table's rows. A key
// repeated within a table would keep its later text, since QHash::insert replaces.
template <std::size_t N> QHash<QString, QString> perLanguageMap(const KeyText (&table)[N]) {
    QHash<QString, QString> map;
    for (const KeyText &row : table)
        map.insert(text(row.key), text(row.text));
    return map;
}

// Makes one pass over each table. A duplicate key inside a table would leave the hash holding the
// last text, while the key list holds the key twice.
Index buildIndex() {
    Index index;
    for (const AccountRow &row : accountTable) {
        const QString key = text(row.key);
        // This brace list must follow languageCodes() order, which is also the order of the
        // AccountRow fields. Swapping two entries would show one language's text under another
        // language's code.
        index.account.insert(key, {text(row.zh), text(row.zh_Hant), text(row.en), text(row.ja), text(row.ko),
                                   text(row.fr), text(row.th), text(row.de)});
        index.accountKeys.append(key);
    }
    for (const BaseRow &row : baseTable) {
        const QString key = text(row.key);
        // Each base row becomes a small hash keyed by language code. ownText can then ask it for
        // any code and get an empty string for a code it lacks, such as fr.
        index.base.insert(key, {{QStringLiteral("zh"), text(row.zh)},
                                {QStringLiteral("en"), text(row.en)},
                                {QStringLiteral("ja"), text(row.ja)}});
        index.baseKeys.append(key);
    }
    // Languages filed here bypass the base table entirely in ownText. The five codes must match
    // languageCodes() exactly, since the lookup compares them as plain strings.
    index.perLanguage = {{QStringLiteral("zh_Hant"), perLanguageMap(zhHantTable)},
                         {QStringLiteral("ko"), perLanguageMap(koTable)},
                         {QStringLiteral("fr"), perLanguageMap(frTable)},
                         {QStringLiteral("th"), perLanguageMap(thTable)},
                         {QStringLiteral("de"), perLanguageMap(deTable)}};
    return index;
}

// A function-local static. It is built on the first call, its initialisation runs once even if
// several threads call at the same time, and it lives until the program exits.
const Index &index() {
    static const Index built = buildIndex();
    return built;
}

// An empty text means absent. A null field, a key missing from a per-language table and a language
// the base row lacks all end here as no value.
std::optional<QString> present(const QString &text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

// Three lookups in a fixed order; each ends the search once its table is found. ownText("ko",
// "signIn") finds the account row, gets position 4 and returns the Korean text. ownText("ko",
// "home") finds no account row, then the ko table. ownText("en", "home") finds no en table and
// reads the base row's en column. ownText("es", "home") reaches the base row but gets no value.
std::optional<QString> ownText(const QString &language, const QString &key) {
    const Index &tables = index();
    // constFind on a const hash neither detaches it nor inserts a key. A key that is not in the
    // account table moves on to the next lookup.
    if (const auto row = tables.account.constFind(key); row != tables.account.cend()) {
        // Exact comparison: "zh-Hant" or "EN" give -1 and skip the account texts. They then fall
        // through to lookups that hold no account keys, so the result for an account key is no
        // value.
        const qsizetype position = languageIndex(language);
        if (position >= 0)
            return present(row->at(position));
    }
    // Once the language has its own table, a key missing from it yields no value; the base table
    // is not tried as a fallback.
    if (const auto map = tables.perLanguage.constFind(language); map != tables.perLanguage.cend())
        return present(map->value(key));
    // Reached for zh, en, ja and any code outside languageCodes(). row->value returns an empty
    // string for a code the row does not hold.
    if (const auto row = tables.base.constFind(key); row != tables.base.cend())
        return present(row->value(language));
    return std::nullopt;
}

// Reads only the base table's English column. An account key gives no value here, even though the
// account table has an English text for it.
std::optional<QString> englishBaseText(const QString &key) {
    const Index &tables = index();
    if (const auto row = tables.base.constFind(key); row != tables.base.cend())
        return present(row->value(QStringLiteral("en")));
    return std::nullopt;
}

// Keys in accountTable order, as collected by buildIndex. The reference stays valid because the
// Index lives until the program exits.
const QStringList &accountKeys() {
    return index().accountKeys;
}

// Keys in baseTable order. Like accountKeys(), the reference stays valid for the rest of the
// program.
const QStringList &baseKeys() {
    return index().baseKeys;
}

} // namespace vorodorez::catalogue
