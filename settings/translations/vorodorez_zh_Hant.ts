<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Interface</name>
    <message id="name">
        <source>VORODOREZ Archive</source>
        <translation>VORODOREZ 壓縮檔</translation>
    </message>
    <message id="tagline">
        <source>Your files stay on your computer.</source>
        <translation>檔案，不需要離開你的電腦。</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message id="browse">
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>建立</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="drop">
        <source>Drop an archive to begin</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>拖入壓縮檔即可開始</translation>
    </message>
    <message id="open">
        <source>Open archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>開啟壓縮檔</translation>
    </message>
    <message id="make">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>建立壓縮檔</translation>
    </message>
    <message id="extract">
        <source>Smart extract</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>智慧解壓縮</translation>
    </message>
    <message id="selected">
        <source>Extract selected</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>解壓縮所選項目</translation>
    </message>
    <message id="preview">
        <source>Preview selected</source>
        <translation>預覽所選項目</translation>
    </message>
    <message id="test">
        <source>Test integrity</source>
        <translation>測試完整性</translation>
    </message>
    <message id="empty">
        <source>Open an archive to browse its contents.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>開啟壓縮檔即可瀏覽其中的內容。</translation>
    </message>
    <message id="scan">
        <source>Safety check</source>
        <translation>安全檢查</translation>
    </message>
    <message id="safe">
        <source>No obvious risks found</source>
        <translation>未發現明顯風險</translation>
    </message>
    <message id="risks">
        <source>Items need your attention</source>
        <translation>部分項目需要注意</translation>
    </message>
    <message id="blocked">
        <source>Unsafe paths or links detected. Extraction is blocked.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>偵測到不安全的路徑或連結，已阻止解壓縮。</translation>
    </message>
    <message id="safeSelection">
        <source>This archive contains unsafe entries. Only the selected safe file can be extracted.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>此壓縮檔含有不安全的項目，只能解壓縮所選的安全檔案。</translation>
    </message>
    <message id="bomb">
        <source>Unusual expanded size or file count. Check the source and free space.</source>
        <translation>解壓縮後的大小或檔案數量異常。請檢查來源與可用空間。</translation>
    </message>
    <message id="executable">
        <source>Contains executable files.</source>
        <translation>含有可執行檔。</translation>
    </message>
    <message id="disguised">
        <source>Contains disguised double extensions.</source>
        <translation>含有偽裝的雙重副檔名。</translation>
    </message>
    <message id="continue">
        <source>I understand, continue</source>
        <translation>我了解，繼續</translation>
    </message>
    <message id="unlock">
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="working">
        <source>Working</source>
        <translation>處理中</translation>
    </message>
    <message id="sourceFile">
        <source>Choose file</source>
        <translation>選擇檔案</translation>
    </message>
    <message id="backFolder">
        <source>Back to parent folder</source>
        <translation>返回上層資料夾</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message id="destination">
        <source>Extract to</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>解壓縮至</translation>
    </message>
    <message id="choose">
        <source>Choose destination</source>
        <translation>選擇目標位置</translation>
    </message>
    <message id="source">
        <source>Choose folder to archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>選擇要壓縮的資料夾</translation>
    </message>
    <message id="save">
        <source>Save archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>儲存壓縮檔</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="preset">
        <source>Preset</source>
        <translation>預設集</translation>
    </message>
    <message id="fastest">
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message id="balanced">
        <source>Balanced</source>
        <translation>平衡</translation>
    </message>
    <message id="smallest">
        <source>Smallest</source>
        <translation>最小</translation>
    </message>
    <message id="longterm">
        <source>Long-term archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>長期保存</translation>
    </message>
    <message id="password">
        <source>Password (optional)</source>
        <translation>密碼（選用）</translation>
    </message>
    <message id="passwordNeeded">
        <source>Archive password</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>壓縮檔密碼</translation>
    </message>
    <message id="start">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>建立壓縮檔</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="error">
        <source>Operation failed</source>
        <translation>操作失敗</translation>
    </message>
    <message id="testOk">
        <source>Archive test passed.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>壓縮檔測試通過。</translation>
    </message>
    <message id="conflict">
        <source>Existing files</source>
        <translation>已存在的檔案</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message id="both">
        <source>Keep both</source>
        <translation>保留兩者</translation>
    </message>
    <message id="newer">
        <source>Replace only older files</source>
        <translation>僅取代較舊的檔案</translation>
    </message>
    <message id="encoding">
        <source>Filename encoding</source>
        <translation>檔名編碼</translation>
    </message>
    <message id="encodingAuto">
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message id="encodingDetected">
        <source>Automatic (detected: %1, %2)</source>
        <translation>自動（已偵測：%1，%2）</translation>
    </message>
    <message id="encodingItem">
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message id="encodingReadAs">
        <source>Names read as %1</source>
        <translation>檔名按%1讀取</translation>
    </message>
    <message id="encodingName_utf8">
        <source>Unicode</source>
        <translation>統一碼</translation>
    </message>
    <message id="encodingName_gb18030">
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message id="encodingName_big5">
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message id="encodingName_shift_jis">
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message id="encodingName_cp949">
        <source>Korean</source>
        <translation>韓文</translation>
    </message>
    <message id="encodingName_cp874">
        <source>Thai</source>
        <translation>泰文</translation>
    </message>
    <message id="encodingName_cp437">
        <source>DOS Western European</source>
        <translation>西歐語言 DOS</translation>
    </message>
    <message id="encodingName_cp850">
        <source>DOS Multilingual Latin</source>
        <translation>多語言拉丁 DOS</translation>
    </message>
    <message id="encodingName_cp1252">
        <source>Western European</source>
        <translation>西歐語言</translation>
    </message>
    <message id="encodingName_cp866">
        <source>DOS Cyrillic</source>
        <translation>西里爾文 DOS</translation>
    </message>
    <message id="encodingName_cp1251">
        <source>Cyrillic</source>
        <translation>西里爾文</translation>
    </message>
    <message id="encodingName_koi8r">
        <source>Russian</source>
        <translation>俄語</translation>
    </message>
    <message id="oneLinkInside">
        <source>1 link, inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>1 個連結，指向壓縮檔內部</translation>
    </message>
    <message id="linksInside">
        <source>%1 links, all inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>%1 個連結，全部指向壓縮檔內部</translation>
    </message>
    <message id="blockedMember">
        <source>First entry that leads outside: %1
Select single files to extract the safe ones.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>第一個指向外部的項目：%1
請逐一選擇檔案，只解壓縮安全的檔案。</translation>
    </message>
    <message id="cache">
        <source>Clear preview files</source>
        <translation>清除預覽檔案</translation>
    </message>
    <message id="privacy">
        <source>Files and archive passwords are never uploaded. Archive work stays on this device.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>檔案和壓縮檔密碼絕不會上傳。壓縮檔處理全部在本機完成。</translation>
    </message>
    <message id="account">
        <source>VORODOREZ Account (optional)</source>
        <translation>VORODOREZ Account（選用）</translation>
    </message>
    <message id="accountPending">
        <source>Account sync is not connected yet. Core tools need no account.</source>
        <translation>帳號同步尚未連線。核心工具不需要帳號。</translation>
    </message>
    <message id="local">
        <source>Local processing · No account needed</source>
        <translation>本機處理 · 不需帳號</translation>
    </message>
    <message id="nameCol">
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="packed">
        <source>Packed</source>
        <translation>壓縮後</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>修改時間</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>使用者名稱</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>登入</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>登出</translation>
    </message>
    <message id="register">
        <source>Create account</source>
        <translation>建立帳號</translation>
    </message>
    <message id="accountManage">
        <source>Manage account</source>
        <translation>管理帳號</translation>
    </message>
    <message id="mfaInstruction">
        <source>Enter the code sent by VORODOREZ Account.</source>
        <translation>輸入 VORODOREZ Account 傳給你的驗證碼。</translation>
    </message>
    <message id="verificationCode">
        <source>Verification code</source>
        <translation>驗證碼</translation>
    </message>
    <message id="accountCredentials">
        <source>Incorrect username or password.</source>
        <translation>使用者名稱或密碼不正確。</translation>
    </message>
    <message id="accountUnavailable">
        <source>Account service unavailable. Everything on this computer still works.</source>
        <translation>帳號服務無法使用。本機上的所有功能仍可正常使用。</translation>
    </message>
    <message id="accountCodeInvalid">
        <source>The code is invalid or expired. Sign in again.</source>
        <translation>驗證碼無效或已過期，請重新登入。</translation>
    </message>
    <message id="accountExpired">
        <source>Session expired. Sign in again.</source>
        <translation>登入已過期，請重新登入。</translation>
    </message>
    <message id="accountRateLimited">
        <source>Too many requests. Try later.</source>
        <translation>要求次數過多，請稍後再試。</translation>
    </message>
    <message id="accountStorage">
        <source>Secure storage unavailable. Could not save sign-in.</source>
        <translation>安全儲存空間無法使用，無法儲存登入資訊。</translation>
    </message>
    <message id="syncInvalid">
        <source>Sync data did not pass safety checks.</source>
        <translation>同步資料未通過安全檢查。</translation>
    </message>
    <message id="lightSync">
        <source>Vuzov Oded</source>
        <translation>Vuzov Oded</translation>
    </message>
    <message id="syncWorking">
        <source>Syncing</source>
        <translation>同步中</translation>
    </message>
    <message id="syncDone">
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message id="accountOptional">
        <source>All local archive tools work without an account.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>無需帳號即可使用所有本機壓縮檔工具。</translation>
    </message>
    <message id="syncConsent">
        <source>Sync only language, default format and compression preset. No files, paths, history or passwords.</source>
        <translation>僅同步語言、預設格式與壓縮預設集。不含檔案、路徑、記錄或密碼。</translation>
    </message>
    <message id="syncUpload">
        <source>Save settings to account</source>
        <translation>將設定儲存到帳號</translation>
    </message>
    <message id="syncRestore">
        <source>Restore account settings</source>
        <translation>從帳號還原設定</translation>
    </message>
    <message id="syncUnavailable">
        <source>Sync unavailable. Local tools still work.</source>
        <translation>無法同步。本機工具仍可正常使用。</translation>
    </message>
    <message id="extractAnyway">
        <source>Extract anyway</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>仍要解壓</translation>
    </message>
    <message id="extractIntact">
        <source>Extract intact files</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>解壓完好的檔案</translation>
    </message>
    <message id="batchPosition">
        <source>%1 of %2: %3</source>
        <translation>第 %1 個，共 %2 個：%3</translation>
    </message>
    <message id="batchDone" numerus="yes">
        <source>Extracted %1 of %n archives</source>
        <extracomment>%n is how many archives the batch had, %1 how many of them were extracted. Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>
            <numerusform>已解壓縮 %1 個，共 %n 個壓縮檔</numerusform>
        </translation>
    </message>
    <message id="batchSkipped">
        <source>Skipped</source>
        <translation>略過</translation>
    </message>
    <message id="skippedUnsafe">
        <source>unsafe, nothing written</source>
        <translation>不安全，未寫入任何內容</translation>
    </message>
    <message id="skippedDeclined">
        <source>its risks were not accepted</source>
        <translation>未接受其風險</translation>
    </message>
    <message id="skippedNoPassword">
        <source>no password given</source>
        <translation>未提供密碼</translation>
    </message>
    <message id="applyToRest">
        <source>Apply to the rest</source>
        <translation>套用至其餘壓縮檔</translation>
    </message>
    <message id="tryForRest">
        <source>Try it for the rest</source>
        <translation>其餘壓縮檔先試用此密碼</translation>
    </message>
    <message id="stopBatch">
        <source>Stop the batch</source>
        <translation>全部停止</translation>
    </message>
    <message id="batchFailed">
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message id="extractionPlace">
        <source>Where smart extraction puts files</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>智慧解壓縮的位置</translation>
    </message>
    <message id="placeBeside">
        <source>Beside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>壓縮檔旁邊</translation>
    </message>
    <message id="placeChosen">
        <source>A chosen folder</source>
        <translation>選定的資料夾</translation>
    </message>
    <message id="placeAsk">
        <source>Ask each time</source>
        <translation>每次詢問</translation>
    </message>
    <message id="openAfterwards">
        <source>Open the result in the file manager afterwards</source>
        <translation>完成後在檔案管理員中開啟</translation>
    </message>
    <message id="sourcesMore" numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the first name, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 等 %n 項</numerusform>
        </translation>
    </message>
    <message id="volumeSize">
        <source>Split into volumes</source>
        <translation>分割大小</translation>
    </message>
    <message id="volumeNone">
        <source>No split</source>
        <translation>不分割</translation>
    </message>
    <message id="volumeTyped">
        <source>Other size, e.g. 250m</source>
        <translation>其他大小，如 250m</translation>
    </message>
    <message id="addToArchive">
        <source>Add to archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>加入壓縮檔</translation>
    </message>
    <message id="addConfirm">
        <source>Add the dropped files to the shown folder of %1?</source>
        <translation>將拖入的檔案加入 %1 的目前資料夾？</translation>
    </message>
    <message id="deleteMember">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="deleteConfirm">
        <source>Delete %1 from %2? This cannot be undone.</source>
        <translation>從 %2 刪除 %1？此動作無法復原。</translation>
    </message>
    <message id="deleteEverything">
        <source>Deleting every member would leave an empty archive, which cannot be opened. Delete the archive file itself instead.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>刪除所有成員會留下一個無法開啟的空壓縮檔。請直接刪除壓縮檔。</translation>
    </message>
    <message id="endsEarly" numerus="yes">
        <source>The archive ends unexpectedly: %n members could be read.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>
            <numerusform>壓縮檔意外結束：可以讀取 %n 個成員。</numerusform>
        </translation>
    </message>
    <message id="renameMember">
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message id="newName">
        <source>New name</source>
        <translation>新名稱</translation>
    </message>
    <message id="archiveChanged">
        <source>The archive was changed.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>壓縮檔已變更。</translation>
    </message>
    <message id="saveBackAsk">
        <source>Save the changes back into %1?</source>
        <translation>要將變更存回 %1 嗎？</translation>
    </message>
    <message id="saveBack">
        <source>Save back</source>
        <translation>存回壓縮檔</translation>
    </message>
    <message id="encryptedMember">
        <source>Encrypted: needs the password to extract</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>已加密：需要密碼才能解壓縮</translation>
    </message>
    <message id="openingArchive">
        <source>Opening %1…</source>
        <translation>正在開啟 %1…</translation>
    </message>
    <message id="bytesOfTotal">
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message id="transferRate">
        <source>%1/s</source>
        <translation>%1/秒</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>剩餘 %1</translation>
    </message>
    <message id="nestedCopyUnchanged">
        <source>This archive is a temporary copy taken out of %1: changes to it would be lost. Extract it to change it.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>此壓縮檔是從 %1 取出的暫時副本：對它的變更會遺失。請先解壓縮再變更。</translation>
    </message>
    <message id="dragReleased">
        <source>The drag ended before the files were ready: they are in a temporary folder.</source>
        <translation>檔案備妥前拖曳已結束：檔案在暫存資料夾中。</translation>
    </message>
    <message id="selectionSummary" numerus="yes">
        <source>%n selected · %1 unpacked</source>
        <extracomment>%n is how many members are selected, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>已選取 %n 項 · 解壓縮後 %1</numerusform>
        </translation>
    </message>
    <message id="findPlaceholder">
        <source>Find in the archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>在壓縮檔中尋找</translation>
    </message>
    <message id="riskTraversal">
        <source>Unsafe path: it points outside the destination</source>
        <translation>路徑不安全：指向解壓縮目標之外</translation>
    </message>
    <message id="riskLink">
        <source>Link: it may point outside the destination</source>
        <translation>連結：可能指向解壓縮目標之外</translation>
    </message>
    <message id="riskProgram">
        <source>Program: opening it can run code</source>
        <translation>程式：開啟時可能執行程式碼</translation>
    </message>
    <message id="riskDisguised">
        <source>Disguised name: the ending it shows is not its real type</source>
        <translation>偽裝的名稱：顯示的副檔名並非其真實類型</translation>
    </message>
    <message id="flaggedMembers">
        <source>Flagged members:</source>
        <translation>被標記的項目：</translation>
    </message>
    <message id="andMore" numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>……以及另外 %n 項</numerusform>
        </translation>
    </message>
    <message id="menuFile">
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message id="menuEdit">
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message id="menuView">
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message id="menuHelp">
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message id="closeArchive">
        <source>Close archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>關閉壓縮檔</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>複製路徑</translation>
    </message>
    <message id="openWithDefault">
        <source>Open with the default application</source>
        <translation>以預設應用程式開啟</translation>
    </message>
    <message id="about">
        <source>About VORODOREZ Archive</source>
        <translation>關於 VORODOREZ Archive</translation>
    </message>
    <message id="recentArchives">
        <source>Recent archives</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>最近開啟的壓縮檔</translation>
    </message>
    <message id="intactPlaced" numerus="yes">
        <source>Extracted %n intact files. Damaged, not extracted: %1</source>
        <extracomment>%n is how many files were extracted, %1 the names of the damaged ones. Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>
            <numerusform>已解壓 %n 個完好的檔案。未解壓的損壞檔案：%1</numerusform>
        </translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>開啟資料夾</translation>
    </message>
    <message id="cancelled">
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message id="unsafeMember">
        <source>“%1” is refused: from an archive with unsafe entries, only harmless files can be extracted, not folders, links or unsafe names.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>已拒絕「%1」：從含有不安全項目的壓縮檔中只能解壓縮無害的檔案，不能解壓縮資料夾、連結或不安全的名稱。</translation>
    </message>
    <message id="archives">
        <source>Archives</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>壓縮檔</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>在資料夾中顯示</translation>
    </message>
    <message id="passwordWrongRetry">
        <source>The password is wrong. Try again.</source>
        <translation>密碼錯誤，請再試一次。</translation>
    </message>
    <message id="filesExtracted" numerus="yes">
        <source>Done: %n files extracted</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>
            <numerusform>完成：已解壓縮 %n 個檔案</numerusform>
        </translation>
    </message>
    <message id="nothingExtracted">
        <source>Nothing extracted: every file was skipped</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>未解壓縮任何檔案：所有檔案都已略過</translation>
    </message>
    <message id="batchCancelled">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="openedOfQueue">
        <source>Opened %1 of %2: %3</source>
        <translation>已開啟第 %1 個，共 %2 個：%3</translation>
    </message>
    <message id="closeForNext">
        <source>Close it to open the next one.</source>
        <translation>關閉它即可開啟下一個。</translation>
    </message>
    <message id="foundCount" numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>找到 %n 項</numerusform>
        </translation>
    </message>
    <message id="archiveTotals" numerus="yes">
        <source>%n members · %1 unpacked</source>
        <extracomment>%n is how many members the archive has, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n 個項目 · 解壓縮後 %1</numerusform>
        </translation>
    </message>
    <message id="expansionRatio">
        <source>Expansion %1</source>
        <translation>解壓縮比 %1</translation>
    </message>
    <message id="riskMembers">
        <source>Concerns: %1</source>
        <translation>涉及：%1</translation>
    </message>
    <message id="chooseFolderTitle">
        <source>Choose a folder</source>
        <translation>選擇資料夾</translation>
    </message>
    <message id="openArchiveTitle">
        <source>Open an archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>開啟壓縮檔</translation>
    </message>
    <message id="saveArchiveTitle">
        <source>Save the new archive</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>儲存新壓縮檔</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message id="pages">
        <source>Pages</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>頁面</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>進度</translation>
    </message>
    <message id="memberList">
        <source>Archive contents</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>壓縮檔內容</translation>
    </message>
    <message id="kindFolder">
        <source>Folder</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>資料夾</translation>
    </message>
    <message id="kindFile">
        <source>File</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>檔案</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>顯示密碼</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>隱藏密碼</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>語言</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>外觀</translation>
    </message>
    <message id="schemeSystem">
        <source>As the system</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>跟隨系統</translation>
    </message>
    <message id="schemeLight">
        <source>Light</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>淺色</translation>
    </message>
    <message id="schemeDark">
        <source>Dark</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>深色</translation>
    </message>
    <message id="sortBy">
        <source>Sort by</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>排序方式</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message id="failure.absent">
        <source>The selected file or folder could not be found.</source>
        <translation>找不到所選檔案或資料夾。</translation>
    </message>
    <message id="failure.busy">
        <source>Another archive task is running.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>另一個壓縮檔工作正在執行。</translation>
    </message>
    <message id="failure.changedOnDisk">
        <source>The archive changed on disk while it was being changed; nothing was replaced.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>壓縮檔在修改期間被其他程式更改，未取代任何內容。</translation>
    </message>
    <message id="failure.checksumError">
        <source>The archive is damaged: a checksum does not match.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>壓縮檔已損壞：檢查碼不符。</translation>
    </message>
    <message id="failure.dataError">
        <source>The archive is damaged: its data cannot be read.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>壓縮檔已損壞：資料無法讀取。</translation>
    </message>
    <message id="failure.diskFull">
        <source>There is not enough space left on the disk.</source>
        <translation>磁碟空間不足。</translation>
    </message>
    <message id="failure.engineMissing">
        <source>A local archive component is missing.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>缺少本機壓縮檔元件。</translation>
    </message>
    <message id="failure.exists">
        <source>The destination archive already exists.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>目標壓縮檔已存在。</translation>
    </message>
    <message id="failure.expansionStopped">
        <source>Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>解壓已停止：內容遠超壓縮檔應有的大小，未保留任何檔案。</translation>
    </message>
    <message id="failure.failed">
        <source>Archive operation failed.</source>
        <extracomment>Said for any failure without a sentence of its own.</extracomment>
        <translation>壓縮檔操作失敗。</translation>
    </message>
    <message id="failure.missingVolume">
        <source>Missing volume: %1</source>
        <extracomment>%1 is the file name of the missing part of a split archive.</extracomment>
        <translation>缺少分卷：%1</translation>
    </message>
    <message id="failure.nameTooLong">
        <source>A file name is too long for the destination.</source>
        <translation>檔名對目標位置而言過長。</translation>
    </message>
    <message id="failure.notArchive">
        <source>This file is not an archive, or not in a format that can be opened.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>此檔案不是壓縮檔，或其格式無法開啟。</translation>
    </message>
    <message id="failure.passwordRequired">
        <source>The password is missing or incorrect.</source>
        <translation>密碼不正確或尚未輸入。</translation>
    </message>
    <message id="failure.permissionDenied">
        <source>Access was denied.</source>
        <translation>存取遭到拒絕。</translation>
    </message>
    <message id="failure.readOnly">
        <source>The destination is read-only.</source>
        <translation>目標位置為唯讀。</translation>
    </message>
    <message id="failure.truncated">
        <source>The archive is incomplete: its data ends too early.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>壓縮檔不完整：資料提前結束。</translation>
    </message>
    <message id="failure.unreadable">
        <source>The archive is empty, damaged, or unreadable.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>壓縮檔為空、已損壞或無法讀取。</translation>
    </message>
    <message id="failure.unsafe">
        <source>The archive contains an unsafe path or link. The operation was stopped.</source>
        <extracomment>Terms kept the same across texts: archive = 壓縮檔; extract = 解壓縮.</extracomment>
        <translation>壓縮檔含有不安全的路徑或連結，操作已停止。</translation>
    </message>
    <message id="failure.unsupported">
        <source>This format or filename encoding is not supported.</source>
        <translation>尚不支援此格式或檔名編碼。</translation>
    </message>
    <message id="failure.wrongPassword">
        <source>The password is incorrect.</source>
        <translation>密碼不正確。</translation>
    </message>
    <message id="failure.withMember">
        <source>%1 Member: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the name of the damaged member it concerns.</extracomment>
        <translation>%1成員：%2</translation>
    </message>
    <message id="failure.withPath">
        <source>%1 Path: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the path it concerns.</extracomment>
        <translation>%1路徑：%2</translation>
    </message>
</context>
</TS>
