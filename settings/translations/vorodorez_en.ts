<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Interface</name>
    <message id="name">
        <source>VORODOREZ Archive</source>
        <translation>VORODOREZ Archive</translation>
    </message>
    <message id="tagline">
        <source>Your files stay on your computer.</source>
        <translation>Your files stay on your computer.</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="browse">
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="drop">
        <source>Drop an archive to begin</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Drop an archive to begin</translation>
    </message>
    <message id="open">
        <source>Open archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Open archive</translation>
    </message>
    <message id="make">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Create archive</translation>
    </message>
    <message id="extract">
        <source>Smart extract</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Smart extract</translation>
    </message>
    <message id="selected">
        <source>Extract selected</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Extract selected</translation>
    </message>
    <message id="preview">
        <source>Preview selected</source>
        <translation>Preview selected</translation>
    </message>
    <message id="test">
        <source>Test integrity</source>
        <translation>Test integrity</translation>
    </message>
    <message id="empty">
        <source>Open an archive to browse its contents.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Open an archive to browse its contents.</translation>
    </message>
    <message id="scan">
        <source>Safety check</source>
        <translation>Safety check</translation>
    </message>
    <message id="safe">
        <source>No obvious risks found</source>
        <translation>No obvious risks found</translation>
    </message>
    <message id="risks">
        <source>Items need your attention</source>
        <translation>Items need your attention</translation>
    </message>
    <message id="blocked">
        <source>Unsafe paths or links detected. Extraction is blocked.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Unsafe paths or links detected. Extraction is blocked.</translation>
    </message>
    <message id="safeSelection">
        <source>This archive contains unsafe entries. Only the selected safe file can be extracted.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>This archive contains unsafe entries. Only the selected safe file can be extracted.</translation>
    </message>
    <message id="bomb">
        <source>Unusual expanded size or file count. Check the source and free space.</source>
        <translation>Unusual expanded size or file count. Check the source and free space.</translation>
    </message>
    <message id="executable">
        <source>Contains executable files.</source>
        <translation>Contains executable files.</translation>
    </message>
    <message id="disguised">
        <source>Contains disguised double extensions.</source>
        <translation>Contains disguised double extensions.</translation>
    </message>
    <message id="continue">
        <source>I understand, continue</source>
        <translation>I understand, continue</translation>
    </message>
    <message id="unlock">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="working">
        <source>Working</source>
        <translation>Working</translation>
    </message>
    <message id="sourceFile">
        <source>Choose file</source>
        <translation>Choose file</translation>
    </message>
    <message id="backFolder">
        <source>Back to parent folder</source>
        <translation>Back to parent folder</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="destination">
        <source>Extract to</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Extract to</translation>
    </message>
    <message id="choose">
        <source>Choose destination</source>
        <translation>Choose destination</translation>
    </message>
    <message id="source">
        <source>Choose folder to archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Choose folder to archive</translation>
    </message>
    <message id="save">
        <source>Save archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Save archive</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message id="preset">
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message id="fastest">
        <source>Fastest</source>
        <translation>Fastest</translation>
    </message>
    <message id="balanced">
        <source>Balanced</source>
        <translation>Balanced</translation>
    </message>
    <message id="smallest">
        <source>Smallest</source>
        <translation>Smallest</translation>
    </message>
    <message id="longterm">
        <source>Long-term archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Long-term archive</translation>
    </message>
    <message id="password">
        <source>Password (optional)</source>
        <translation>Password (optional)</translation>
    </message>
    <message id="passwordNeeded">
        <source>Archive password</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Archive password</translation>
    </message>
    <message id="start">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Create archive</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message id="error">
        <source>Operation failed</source>
        <translation>Operation failed</translation>
    </message>
    <message id="testOk">
        <source>Archive test passed.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Archive test passed.</translation>
    </message>
    <message id="conflict">
        <source>Existing files</source>
        <translation>Existing files</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message id="both">
        <source>Keep both</source>
        <translation>Keep both</translation>
    </message>
    <message id="newer">
        <source>Replace only older files</source>
        <translation>Replace only older files</translation>
    </message>
    <message id="encoding">
        <source>Filename encoding</source>
        <translation>Filename encoding</translation>
    </message>
    <message id="encodingAuto">
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message id="encodingDetected">
        <source>Automatic (detected: %1, %2)</source>
        <translation>Automatic (detected: %1, %2)</translation>
    </message>
    <message id="encodingItem">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="encodingReadAs">
        <source>Names read as %1</source>
        <translation>Names read as %1</translation>
    </message>
    <message id="encodingName_utf8">
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message id="encodingName_gb18030">
        <source>Simplified Chinese</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message id="encodingName_big5">
        <source>Traditional Chinese</source>
        <translation>Traditional Chinese</translation>
    </message>
    <message id="encodingName_shift_jis">
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message id="encodingName_cp949">
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message id="encodingName_cp874">
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message id="encodingName_cp437">
        <source>DOS Western European</source>
        <translation>DOS Western European</translation>
    </message>
    <message id="encodingName_cp850">
        <source>DOS Multilingual Latin</source>
        <translation>DOS Multilingual Latin</translation>
    </message>
    <message id="encodingName_cp1252">
        <source>Western European</source>
        <translation>Western European</translation>
    </message>
    <message id="encodingName_cp866">
        <source>DOS Cyrillic</source>
        <translation>DOS Cyrillic</translation>
    </message>
    <message id="encodingName_cp1251">
        <source>Cyrillic</source>
        <translation>Cyrillic</translation>
    </message>
    <message id="encodingName_koi8r">
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message id="oneLinkInside">
        <source>1 link, inside the archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>1 link, inside the archive</translation>
    </message>
    <message id="linksInside">
        <source>%1 links, all inside the archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>%1 links, all inside the archive</translation>
    </message>
    <message id="blockedMember">
        <source>First entry that leads outside: %1
Select single files to extract the safe ones.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>First entry that leads outside: %1
Select single files to extract the safe ones.</translation>
    </message>
    <message id="cache">
        <source>Clear preview files</source>
        <translation>Clear preview files</translation>
    </message>
    <message id="privacy">
        <source>Files and archive passwords are never uploaded. Archive work stays on this device.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Files and archive passwords are never uploaded. Archive work stays on this device.</translation>
    </message>
    <message id="account">
        <source>VORODOREZ Account (optional)</source>
        <translation>VORODOREZ Account (optional)</translation>
    </message>
    <message id="accountPending">
        <source>Account sync is not connected yet. Core tools need no account.</source>
        <translation>Account sync is not connected yet. Core tools need no account.</translation>
    </message>
    <message id="local">
        <source>Local processing · No account needed</source>
        <translation>Local processing · No account needed</translation>
    </message>
    <message id="nameCol">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message id="packed">
        <source>Packed</source>
        <translation>Packed</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>Sign in</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>Sign out</translation>
    </message>
    <message id="register">
        <source>Create account</source>
        <translation>Create account</translation>
    </message>
    <message id="accountManage">
        <source>Manage account</source>
        <translation>Manage account</translation>
    </message>
    <message id="mfaInstruction">
        <source>Enter the code sent by VORODOREZ Account.</source>
        <translation>Enter the code sent by VORODOREZ Account.</translation>
    </message>
    <message id="verificationCode">
        <source>Verification code</source>
        <translation>Verification code</translation>
    </message>
    <message id="accountCredentials">
        <source>Incorrect username or password.</source>
        <translation>Incorrect username or password.</translation>
    </message>
    <message id="accountUnavailable">
        <source>Account service unavailable. Everything on this computer still works.</source>
        <translation>Account service unavailable. Everything on this computer still works.</translation>
    </message>
    <message id="accountCodeInvalid">
        <source>The code is invalid or expired. Sign in again.</source>
        <translation>The code is invalid or expired. Sign in again.</translation>
    </message>
    <message id="accountExpired">
        <source>Session expired. Sign in again.</source>
        <translation>Session expired. Sign in again.</translation>
    </message>
    <message id="accountRateLimited">
        <source>Too many requests. Try later.</source>
        <translation>Too many requests. Try later.</translation>
    </message>
    <message id="accountStorage">
        <source>Secure storage unavailable. Could not save sign-in.</source>
        <translation>Secure storage unavailable. Could not save sign-in.</translation>
    </message>
    <message id="syncInvalid">
        <source>Sync data did not pass safety checks.</source>
        <translation>Sync data did not pass safety checks.</translation>
    </message>
    <message id="lightSync">
        <source>Vuzov Oded</source>
        <translation>Vuzov Oded</translation>
    </message>
    <message id="syncWorking">
        <source>Syncing</source>
        <translation>Syncing</translation>
    </message>
    <message id="syncDone">
        <source>Synced</source>
        <translation>Synced</translation>
    </message>
    <message id="accountOptional">
        <source>All local archive tools work without an account.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>All local archive tools work without an account.</translation>
    </message>
    <message id="syncConsent">
        <source>Sync only language, default format and compression preset. No files, paths, history or passwords.</source>
        <translation>Sync only language, default format and compression preset. No files, paths, history or passwords.</translation>
    </message>
    <message id="syncUpload">
        <source>Save settings to account</source>
        <translation>Save settings to account</translation>
    </message>
    <message id="syncRestore">
        <source>Restore account settings</source>
        <translation>Restore account settings</translation>
    </message>
    <message id="syncUnavailable">
        <source>Sync unavailable. Local tools still work.</source>
        <translation>Sync unavailable. Local tools still work.</translation>
    </message>
    <message id="extractAnyway">
        <source>Extract anyway</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Extract anyway</translation>
    </message>
    <message id="extractIntact">
        <source>Extract intact files</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Extract intact files</translation>
    </message>
    <message id="batchPosition">
        <source>%1 of %2: %3</source>
        <translation>%1 of %2: %3</translation>
    </message>
    <message id="batchDone" numerus="yes">
        <source>Extracted %1 of %n archives</source>
        <extracomment>%n is how many archives the batch had, %1 how many of them were extracted. Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>
            <numerusform>Extracted %1 of %n archive</numerusform>
            <numerusform>Extracted %1 of %n archives</numerusform>
        </translation>
    </message>
    <message id="batchSkipped">
        <source>Skipped</source>
        <translation>Skipped</translation>
    </message>
    <message id="skippedUnsafe">
        <source>unsafe, nothing written</source>
        <translation>unsafe, nothing written</translation>
    </message>
    <message id="skippedDeclined">
        <source>its risks were not accepted</source>
        <translation>its risks were not accepted</translation>
    </message>
    <message id="skippedNoPassword">
        <source>no password given</source>
        <translation>no password given</translation>
    </message>
    <message id="applyToRest">
        <source>Apply to the rest</source>
        <translation>Apply to the rest</translation>
    </message>
    <message id="tryForRest">
        <source>Try it for the rest</source>
        <translation>Try it for the rest</translation>
    </message>
    <message id="stopBatch">
        <source>Stop the batch</source>
        <translation>Stop the batch</translation>
    </message>
    <message id="batchFailed">
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message id="extractionPlace">
        <source>Where smart extraction puts files</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Where smart extraction puts files</translation>
    </message>
    <message id="placeBeside">
        <source>Beside the archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Beside the archive</translation>
    </message>
    <message id="placeChosen">
        <source>A chosen folder</source>
        <translation>A chosen folder</translation>
    </message>
    <message id="placeAsk">
        <source>Ask each time</source>
        <translation>Ask each time</translation>
    </message>
    <message id="openAfterwards">
        <source>Open the result in the file manager afterwards</source>
        <translation>Open the result in the file manager afterwards</translation>
    </message>
    <message id="sourcesMore" numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the first name, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 and %n more</numerusform>
            <numerusform>%1 and %n more</numerusform>
        </translation>
    </message>
    <message id="volumeSize">
        <source>Split into volumes</source>
        <translation>Split into volumes</translation>
    </message>
    <message id="volumeNone">
        <source>No split</source>
        <translation>No split</translation>
    </message>
    <message id="volumeTyped">
        <source>Other size, e.g. 250m</source>
        <translation>Other size, e.g. 250m</translation>
    </message>
    <message id="addToArchive">
        <source>Add to archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Add to archive</translation>
    </message>
    <message id="addConfirm">
        <source>Add the dropped files to the shown folder of %1?</source>
        <translation>Add the dropped files to the shown folder of %1?</translation>
    </message>
    <message id="deleteMember">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="deleteConfirm">
        <source>Delete %1 from %2? This cannot be undone.</source>
        <translation>Delete %1 from %2? This cannot be undone.</translation>
    </message>
    <message id="deleteEverything">
        <source>Deleting every member would leave an empty archive, which cannot be opened. Delete the archive file itself instead.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Deleting every member would leave an empty archive, which cannot be opened. Delete the archive file itself instead.</translation>
    </message>
    <message id="endsEarly" numerus="yes">
        <source>The archive ends unexpectedly: %n members could be read.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>
            <numerusform>The archive ends unexpectedly: %n member could be read.</numerusform>
            <numerusform>The archive ends unexpectedly: %n members could be read.</numerusform>
        </translation>
    </message>
    <message id="renameMember">
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message id="newName">
        <source>New name</source>
        <translation>New name</translation>
    </message>
    <message id="archiveChanged">
        <source>The archive was changed.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>The archive was changed.</translation>
    </message>
    <message id="saveBackAsk">
        <source>Save the changes back into %1?</source>
        <translation>Save the changes back into %1?</translation>
    </message>
    <message id="saveBack">
        <source>Save back</source>
        <translation>Save back</translation>
    </message>
    <message id="encryptedMember">
        <source>Encrypted: needs the password to extract</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Encrypted: needs the password to extract</translation>
    </message>
    <message id="openingArchive">
        <source>Opening %1…</source>
        <translation>Opening %1…</translation>
    </message>
    <message id="bytesOfTotal">
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message id="transferRate">
        <source>%1/s</source>
        <translation>%1/s</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>%1 left</translation>
    </message>
    <message id="nestedCopyUnchanged">
        <source>This archive is a temporary copy taken out of %1: changes to it would be lost. Extract it to change it.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>This archive is a temporary copy taken out of %1: changes to it would be lost. Extract it to change it.</translation>
    </message>
    <message id="dragReleased">
        <source>The drag ended before the files were ready: they are in a temporary folder.</source>
        <translation>The drag ended before the files were ready: they are in a temporary folder.</translation>
    </message>
    <message id="selectionSummary" numerus="yes">
        <source>%n selected · %1 unpacked</source>
        <extracomment>%n is how many members are selected, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n selected · %1 unpacked</numerusform>
            <numerusform>%n selected · %1 unpacked</numerusform>
        </translation>
    </message>
    <message id="findPlaceholder">
        <source>Find in the archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Find in the archive</translation>
    </message>
    <message id="riskTraversal">
        <source>Unsafe path: it points outside the destination</source>
        <translation>Unsafe path: it points outside the destination</translation>
    </message>
    <message id="riskLink">
        <source>Link: it may point outside the destination</source>
        <translation>Link: it may point outside the destination</translation>
    </message>
    <message id="riskProgram">
        <source>Program: opening it can run code</source>
        <translation>Program: opening it can run code</translation>
    </message>
    <message id="riskDisguised">
        <source>Disguised name: the ending it shows is not its real type</source>
        <translation>Disguised name: the ending it shows is not its real type</translation>
    </message>
    <message id="flaggedMembers">
        <source>Flagged members:</source>
        <translation>Flagged members:</translation>
    </message>
    <message id="andMore" numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
    <message id="menuFile">
        <source>File</source>
        <translation>File</translation>
    </message>
    <message id="menuEdit">
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message id="menuView">
        <source>View</source>
        <translation>View</translation>
    </message>
    <message id="menuHelp">
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message id="closeArchive">
        <source>Close archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Close archive</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>Copy path</translation>
    </message>
    <message id="openWithDefault">
        <source>Open with the default application</source>
        <translation>Open with the default application</translation>
    </message>
    <message id="about">
        <source>About VORODOREZ Archive</source>
        <translation>About VORODOREZ Archive</translation>
    </message>
    <message id="recentArchives">
        <source>Recent archives</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Recent archives</translation>
    </message>
    <message id="intactPlaced" numerus="yes">
        <source>Extracted %n intact files. Damaged, not extracted: %1</source>
        <extracomment>%n is how many files were extracted, %1 the names of the damaged ones. Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>
            <numerusform>Extracted %n intact file. Damaged, not extracted: %1</numerusform>
            <numerusform>Extracted %n intact files. Damaged, not extracted: %1</numerusform>
        </translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Open folder</translation>
    </message>
    <message id="cancelled">
        <source>Cancelled.</source>
        <translation>Cancelled.</translation>
    </message>
    <message id="unsafeMember">
        <source>“%1” is refused: from an archive with unsafe entries, only harmless files can be extracted, not folders, links or unsafe names.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>“%1” is refused: from an archive with unsafe entries, only harmless files can be extracted, not folders, links or unsafe names.</translation>
    </message>
    <message id="archives">
        <source>Archives</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Archives</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>Show in folder</translation>
    </message>
    <message id="passwordWrongRetry">
        <source>The password is wrong. Try again.</source>
        <translation>The password is wrong. Try again.</translation>
    </message>
    <message id="filesExtracted" numerus="yes">
        <source>Done: %n files extracted</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>
            <numerusform>Done: %n file extracted</numerusform>
            <numerusform>Done: %n files extracted</numerusform>
        </translation>
    </message>
    <message id="nothingExtracted">
        <source>Nothing extracted: every file was skipped</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Nothing extracted: every file was skipped</translation>
    </message>
    <message id="batchCancelled">
        <source>Cancelled</source>
        <translation>Cancelled</translation>
    </message>
    <message id="openedOfQueue">
        <source>Opened %1 of %2: %3</source>
        <translation>Opened %1 of %2: %3</translation>
    </message>
    <message id="closeForNext">
        <source>Close it to open the next one.</source>
        <translation>Close it to open the next one.</translation>
    </message>
    <message id="foundCount" numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>%n found</numerusform>
            <numerusform>%n found</numerusform>
        </translation>
    </message>
    <message id="archiveTotals" numerus="yes">
        <source>%n members · %1 unpacked</source>
        <extracomment>%n is how many members the archive has, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n member · %1 unpacked</numerusform>
            <numerusform>%n members · %1 unpacked</numerusform>
        </translation>
    </message>
    <message id="expansionRatio">
        <source>Expansion %1</source>
        <translation>Expansion %1</translation>
    </message>
    <message id="riskMembers">
        <source>Concerns: %1</source>
        <translation>Concerns: %1</translation>
    </message>
    <message id="chooseFolderTitle">
        <source>Choose a folder</source>
        <translation>Choose a folder</translation>
    </message>
    <message id="openArchiveTitle">
        <source>Open an archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Open an archive</translation>
    </message>
    <message id="saveArchiveTitle">
        <source>Save the new archive</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Save the new archive</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message id="pages">
        <source>Pages</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Pages</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Progress</translation>
    </message>
    <message id="memberList">
        <source>Archive contents</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Archive contents</translation>
    </message>
    <message id="kindFolder">
        <source>Folder</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Folder</translation>
    </message>
    <message id="kindFile">
        <source>File</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>File</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Show password</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Hide password</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Language</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Appearance</translation>
    </message>
    <message id="schemeSystem">
        <source>As the system</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>As the system</translation>
    </message>
    <message id="schemeLight">
        <source>Light</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Light</translation>
    </message>
    <message id="schemeDark">
        <source>Dark</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Dark</translation>
    </message>
    <message id="sortBy">
        <source>Sort by</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>Sort by</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message id="failure.absent">
        <source>The selected file or folder could not be found.</source>
        <translation>The selected file or folder could not be found.</translation>
    </message>
    <message id="failure.busy">
        <source>Another archive task is running.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Another archive task is running.</translation>
    </message>
    <message id="failure.changedOnDisk">
        <source>The archive changed on disk while it was being changed; nothing was replaced.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>The archive changed on disk while it was being changed; nothing was replaced.</translation>
    </message>
    <message id="failure.checksumError">
        <source>The archive is damaged: a checksum does not match.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>The archive is damaged: a checksum does not match.</translation>
    </message>
    <message id="failure.dataError">
        <source>The archive is damaged: its data cannot be read.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>The archive is damaged: its data cannot be read.</translation>
    </message>
    <message id="failure.diskFull">
        <source>There is not enough space left on the disk.</source>
        <translation>There is not enough space left on the disk.</translation>
    </message>
    <message id="failure.engineMissing">
        <source>A local archive component is missing.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>A local archive component is missing.</translation>
    </message>
    <message id="failure.exists">
        <source>The destination archive already exists.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>The destination archive already exists.</translation>
    </message>
    <message id="failure.expansionStopped">
        <source>Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept.</translation>
    </message>
    <message id="failure.failed">
        <source>Archive operation failed.</source>
        <extracomment>Said for any failure without a sentence of its own.</extracomment>
        <translation>Archive operation failed.</translation>
    </message>
    <message id="failure.missingVolume">
        <source>Missing volume: %1</source>
        <extracomment>%1 is the file name of the missing part of a split archive.</extracomment>
        <translation>Missing volume: %1</translation>
    </message>
    <message id="failure.nameTooLong">
        <source>A file name is too long for the destination.</source>
        <translation>A file name is too long for the destination.</translation>
    </message>
    <message id="failure.notArchive">
        <source>This file is not an archive, or not in a format that can be opened.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>This file is not an archive, or not in a format that can be opened.</translation>
    </message>
    <message id="failure.passwordRequired">
        <source>The password is missing or incorrect.</source>
        <translation>The password is missing or incorrect.</translation>
    </message>
    <message id="failure.permissionDenied">
        <source>Access was denied.</source>
        <translation>Access was denied.</translation>
    </message>
    <message id="failure.readOnly">
        <source>The destination is read-only.</source>
        <translation>The destination is read-only.</translation>
    </message>
    <message id="failure.truncated">
        <source>The archive is incomplete: its data ends too early.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>The archive is incomplete: its data ends too early.</translation>
    </message>
    <message id="failure.unreadable">
        <source>The archive is empty, damaged, or unreadable.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>The archive is empty, damaged, or unreadable.</translation>
    </message>
    <message id="failure.unsafe">
        <source>The archive contains an unsafe path or link. The operation was stopped.</source>
        <extracomment>Terms kept the same across texts, per language (zh / zh_Hant / ja / ko / fr / th / de): archive: 压缩包 (归档 for archive work) / 壓縮檔 / 書庫 / 압축 파일 / archive / ไฟล์บีบอัด / Archiv; extract: 解压 / 解壓縮 / 展開 / 압축 해제 / extraire / แตกไฟล์ / entpacken.</extracomment>
        <translation>The archive contains an unsafe path or link. The operation was stopped.</translation>
    </message>
    <message id="failure.unsupported">
        <source>This format or filename encoding is not supported.</source>
        <translation>This format or filename encoding is not supported.</translation>
    </message>
    <message id="failure.wrongPassword">
        <source>The password is incorrect.</source>
        <translation>The password is incorrect.</translation>
    </message>
    <message id="failure.withMember">
        <source>%1 Member: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the name of the damaged member it concerns.</extracomment>
        <translation>%1 Member: %2</translation>
    </message>
    <message id="failure.withPath">
        <source>%1 Path: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the path it concerns.</extracomment>
        <translation>%1 Path: %2</translation>
    </message>
</context>
</TS>
