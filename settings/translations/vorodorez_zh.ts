<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Interface</name>
    <message id="name">
        <source>VORODOREZ Archive</source>
        <translation>VORODOREZ 归档</translation>
    </message>
    <message id="tagline">
        <source>Your files stay on your computer.</source>
        <translation>文件，不需要离开你的电脑。</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>首页</translation>
    </message>
    <message id="browse">
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="drop">
        <source>Drop an archive to begin</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>拖入压缩包即可开始</translation>
    </message>
    <message id="open">
        <source>Open archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>打开压缩包</translation>
    </message>
    <message id="make">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>创建压缩包</translation>
    </message>
    <message id="extract">
        <source>Smart extract</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>智能解压</translation>
    </message>
    <message id="selected">
        <source>Extract selected</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>解压所选项</translation>
    </message>
    <message id="preview">
        <source>Preview selected</source>
        <translation>预览所选项</translation>
    </message>
    <message id="test">
        <source>Test integrity</source>
        <translation>测试完整性</translation>
    </message>
    <message id="empty">
        <source>Open an archive to browse its contents.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>打开压缩包即可浏览其中的内容。</translation>
    </message>
    <message id="scan">
        <source>Safety check</source>
        <translation>安全检查</translation>
    </message>
    <message id="safe">
        <source>No obvious risks found</source>
        <translation>未发现明显风险</translation>
    </message>
    <message id="risks">
        <source>Items need your attention</source>
        <translation>部分项目需要注意</translation>
    </message>
    <message id="blocked">
        <source>Unsafe paths or links detected. Extraction is blocked.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>检测到不安全的路径或链接，已阻止解压。</translation>
    </message>
    <message id="safeSelection">
        <source>This archive contains unsafe entries. Only the selected safe file can be extracted.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>此压缩包中有不安全的项目，只能解压所选的安全文件。</translation>
    </message>
    <message id="bomb">
        <source>Unusual expanded size or file count. Check the source and free space.</source>
        <translation>解压后的体积或文件数量异常。请检查来源和可用空间。</translation>
    </message>
    <message id="executable">
        <source>Contains executable files.</source>
        <translation>包含可执行文件。</translation>
    </message>
    <message id="disguised">
        <source>Contains disguised double extensions.</source>
        <translation>包含伪装的双重扩展名。</translation>
    </message>
    <message id="continue">
        <source>I understand, continue</source>
        <translation>我已了解，继续</translation>
    </message>
    <message id="unlock">
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="working">
        <source>Working</source>
        <translation>正在处理</translation>
    </message>
    <message id="sourceFile">
        <source>Choose file</source>
        <translation>选择文件</translation>
    </message>
    <message id="backFolder">
        <source>Back to parent folder</source>
        <translation>返回上级文件夹</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message id="destination">
        <source>Extract to</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>解压到</translation>
    </message>
    <message id="choose">
        <source>Choose destination</source>
        <translation>选择目标位置</translation>
    </message>
    <message id="source">
        <source>Choose folder to archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>选择要压缩的文件夹</translation>
    </message>
    <message id="save">
        <source>Save archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>保存压缩包</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message id="preset">
        <source>Preset</source>
        <translation>预设</translation>
    </message>
    <message id="fastest">
        <source>Fastest</source>
        <translation>最快</translation>
    </message>
    <message id="balanced">
        <source>Balanced</source>
        <translation>均衡</translation>
    </message>
    <message id="smallest">
        <source>Smallest</source>
        <translation>最小</translation>
    </message>
    <message id="longterm">
        <source>Long-term archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>长期保存</translation>
    </message>
    <message id="password">
        <source>Password (optional)</source>
        <translation>密码（可选）</translation>
    </message>
    <message id="passwordNeeded">
        <source>Archive password</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>压缩包密码</translation>
    </message>
    <message id="start">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>创建压缩包</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message id="error">
        <source>Operation failed</source>
        <translation>操作失败</translation>
    </message>
    <message id="testOk">
        <source>Archive test passed.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>压缩包测试通过。</translation>
    </message>
    <message id="conflict">
        <source>Existing files</source>
        <translation>已存在的文件</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message id="both">
        <source>Keep both</source>
        <translation>保留两者</translation>
    </message>
    <message id="newer">
        <source>Replace only older files</source>
        <translation>仅替换较旧的文件</translation>
    </message>
    <message id="encoding">
        <source>Filename encoding</source>
        <translation>文件名编码</translation>
    </message>
    <message id="encodingAuto">
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message id="encodingDetected">
        <source>Automatic (detected: %1, %2)</source>
        <translation>自动（已检测：%1，%2）</translation>
    </message>
    <message id="encodingItem">
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message id="encodingReadAs">
        <source>Names read as %1</source>
        <translation>文件名按%1读取</translation>
    </message>
    <message id="encodingName_utf8">
        <source>Unicode</source>
        <translation>统一码</translation>
    </message>
    <message id="encodingName_gb18030">
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message id="encodingName_big5">
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message id="encodingName_shift_jis">
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message id="encodingName_cp949">
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message id="encodingName_cp874">
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message id="encodingName_cp437">
        <source>DOS Western European</source>
        <translation>西欧语言 DOS</translation>
    </message>
    <message id="encodingName_cp850">
        <source>DOS Multilingual Latin</source>
        <translation>多语言拉丁 DOS</translation>
    </message>
    <message id="encodingName_cp1252">
        <source>Western European</source>
        <translation>西欧语言</translation>
    </message>
    <message id="encodingName_cp866">
        <source>DOS Cyrillic</source>
        <translation>西里尔文 DOS</translation>
    </message>
    <message id="encodingName_cp1251">
        <source>Cyrillic</source>
        <translation>西里尔文</translation>
    </message>
    <message id="encodingName_koi8r">
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message id="oneLinkInside">
        <source>1 link, inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>1 个链接，指向压缩包内部</translation>
    </message>
    <message id="linksInside">
        <source>%1 links, all inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>%1 个链接，全部指向压缩包内部</translation>
    </message>
    <message id="blockedMember">
        <source>First entry that leads outside: %1
Select single files to extract the safe ones.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>第一个指向外部的项目：%1
请逐个选择文件，只解压安全的文件。</translation>
    </message>
    <message id="cache">
        <source>Clear preview files</source>
        <translation>清除预览文件</translation>
    </message>
    <message id="privacy">
        <source>Files and archive passwords are never uploaded. Archive work stays on this device.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>文件和压缩包密码绝不会上传。压缩包处理全部在本机完成。</translation>
    </message>
    <message id="account">
        <source>VORODOREZ Account (optional)</source>
        <translation>VORODOREZ Account（可选）</translation>
    </message>
    <message id="accountPending">
        <source>Account sync is not connected yet. Core tools need no account.</source>
        <translation>账户同步尚未连接。核心工具无需账户。</translation>
    </message>
    <message id="local">
        <source>Local processing · No account needed</source>
        <translation>本机处理 · 无需账户</translation>
    </message>
    <message id="nameCol">
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message id="packed">
        <source>Packed</source>
        <translation>压缩后</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>用户名</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>退出登录</translation>
    </message>
    <message id="register">
        <source>Create account</source>
        <translation>创建账户</translation>
    </message>
    <message id="accountManage">
        <source>Manage account</source>
        <translation>管理账户</translation>
    </message>
    <message id="mfaInstruction">
        <source>Enter the code sent by VORODOREZ Account.</source>
        <translation>输入 VORODOREZ Account 发给你的验证码。</translation>
    </message>
    <message id="verificationCode">
        <source>Verification code</source>
        <translation>验证码</translation>
    </message>
    <message id="accountCredentials">
        <source>Incorrect username or password.</source>
        <translation>用户名或密码不正确。</translation>
    </message>
    <message id="accountUnavailable">
        <source>Account service unavailable. Everything on this computer still works.</source>
        <translation>账户服务不可用。本机上的所有功能仍可正常使用。</translation>
    </message>
    <message id="accountCodeInvalid">
        <source>The code is invalid or expired. Sign in again.</source>
        <translation>验证码无效或已过期，请重新登录。</translation>
    </message>
    <message id="accountExpired">
        <source>Session expired. Sign in again.</source>
        <translation>登录已过期，请重新登录。</translation>
    </message>
    <message id="accountRateLimited">
        <source>Too many requests. Try later.</source>
        <translation>请求过于频繁，请稍后再试。</translation>
    </message>
    <message id="accountStorage">
        <source>Secure storage unavailable. Could not save sign-in.</source>
        <translation>安全存储不可用，无法保存登录信息。</translation>
    </message>
    <message id="syncInvalid">
        <source>Sync data did not pass safety checks.</source>
        <translation>同步数据未通过安全检查。</translation>
    </message>
    <message id="lightSync">
        <source>Vuzov Oded</source>
        <translation>Vuzov Oded</translation>
    </message>
    <message id="syncWorking">
        <source>Syncing</source>
        <translation>正在同步</translation>
    </message>
    <message id="syncDone">
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message id="accountOptional">
        <source>All local archive tools work without an account.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>所有本机归档工具无需账户即可使用。</translation>
    </message>
    <message id="syncConsent">
        <source>Sync only language, default format and compression preset. No files, paths, history or passwords.</source>
        <translation>仅同步语言、默认格式和压缩预设。不含文件、路径、历史记录或密码。</translation>
    </message>
    <message id="syncUpload">
        <source>Save settings to account</source>
        <translation>将设置保存到账户</translation>
    </message>
    <message id="syncRestore">
        <source>Restore account settings</source>
        <translation>从账户恢复设置</translation>
    </message>
    <message id="syncUnavailable">
        <source>Sync unavailable. Local tools still work.</source>
        <translation>同步不可用。本机工具仍可正常使用。</translation>
    </message>
    <message id="extractAnyway">
        <source>Extract anyway</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>仍然解压</translation>
    </message>
    <message id="extractIntact">
        <source>Extract intact files</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>解压完好的文件</translation>
    </message>
    <message id="batchPosition">
        <source>%1 of %2: %3</source>
        <translation>第 %1 个，共 %2 个：%3</translation>
    </message>
    <message id="batchDone" numerus="yes">
        <source>Extracted %1 of %n archives</source>
        <extracomment>%n is how many archives the batch had, %1 how many of them were extracted. Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>
            <numerusform>已解压 %1 个，共 %n 个压缩包</numerusform>
        </translation>
    </message>
    <message id="batchSkipped">
        <source>Skipped</source>
        <translation>跳过</translation>
    </message>
    <message id="skippedUnsafe">
        <source>unsafe, nothing written</source>
        <translation>不安全，未写入任何内容</translation>
    </message>
    <message id="skippedDeclined">
        <source>its risks were not accepted</source>
        <translation>未接受其风险</translation>
    </message>
    <message id="skippedNoPassword">
        <source>no password given</source>
        <translation>未提供密码</translation>
    </message>
    <message id="applyToRest">
        <source>Apply to the rest</source>
        <translation>应用于其余压缩包</translation>
    </message>
    <message id="tryForRest">
        <source>Try it for the rest</source>
        <translation>其余压缩包先试用此密码</translation>
    </message>
    <message id="stopBatch">
        <source>Stop the batch</source>
        <translation>全部停止</translation>
    </message>
    <message id="batchFailed">
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message id="extractionPlace">
        <source>Where smart extraction puts files</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>智能解压的位置</translation>
    </message>
    <message id="placeBeside">
        <source>Beside the archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>压缩包旁边</translation>
    </message>
    <message id="placeChosen">
        <source>A chosen folder</source>
        <translation>选定的文件夹</translation>
    </message>
    <message id="placeAsk">
        <source>Ask each time</source>
        <translation>每次询问</translation>
    </message>
    <message id="openAfterwards">
        <source>Open the result in the file manager afterwards</source>
        <translation>完成后在文件管理器中打开</translation>
    </message>
    <message id="sourcesMore" numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the first name, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 等 %n 项</numerusform>
        </translation>
    </message>
    <message id="volumeSize">
        <source>Split into volumes</source>
        <translation>分卷大小</translation>
    </message>
    <message id="volumeNone">
        <source>No split</source>
        <translation>不分卷</translation>
    </message>
    <message id="volumeTyped">
        <source>Other size, e.g. 250m</source>
        <translation>其他大小，如 250m</translation>
    </message>
    <message id="addToArchive">
        <source>Add to archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>添加到压缩包</translation>
    </message>
    <message id="addConfirm">
        <source>Add the dropped files to the shown folder of %1?</source>
        <translation>将拖入的文件添加到 %1 的当前文件夹？</translation>
    </message>
    <message id="deleteMember">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="deleteConfirm">
        <source>Delete %1 from %2? This cannot be undone.</source>
        <translation>从 %2 中删除 %1？此操作无法撤销。</translation>
    </message>
    <message id="deleteEverything">
        <source>Deleting every member would leave an empty archive, which cannot be opened. Delete the archive file itself instead.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>删除所有成员会留下一个无法打开的空压缩包。请直接删除压缩包文件。</translation>
    </message>
    <message id="endsEarly" numerus="yes">
        <source>The archive ends unexpectedly: %n members could be read.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>
            <numerusform>压缩包意外结束：可以读取 %n 个成员。</numerusform>
        </translation>
    </message>
    <message id="renameMember">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="newName">
        <source>New name</source>
        <translation>新名称</translation>
    </message>
    <message id="archiveChanged">
        <source>The archive was changed.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>压缩包已更改。</translation>
    </message>
    <message id="saveBackAsk">
        <source>Save the changes back into %1?</source>
        <translation>要将更改保存回 %1 吗？</translation>
    </message>
    <message id="saveBack">
        <source>Save back</source>
        <translation>保存回压缩包</translation>
    </message>
    <message id="encryptedMember">
        <source>Encrypted: needs the password to extract</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>已加密：需要密码才能解压</translation>
    </message>
    <message id="openingArchive">
        <source>Opening %1…</source>
        <translation>正在打开 %1…</translation>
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
        <translation>剩余 %1</translation>
    </message>
    <message id="nestedCopyUnchanged">
        <source>This archive is a temporary copy taken out of %1: changes to it would be lost. Extract it to change it.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>此压缩包是从 %1 中取出的临时副本：对它的更改会丢失。请先解压再更改。</translation>
    </message>
    <message id="dragReleased">
        <source>The drag ended before the files were ready: they are in a temporary folder.</source>
        <translation>文件准备好之前拖动已结束：文件在临时文件夹中。</translation>
    </message>
    <message id="selectionSummary" numerus="yes">
        <source>%n selected · %1 unpacked</source>
        <extracomment>%n is how many members are selected, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>已选择 %n 项 · 解压后 %1</numerusform>
        </translation>
    </message>
    <message id="findPlaceholder">
        <source>Find in the archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>在压缩包中查找</translation>
    </message>
    <message id="riskTraversal">
        <source>Unsafe path: it points outside the destination</source>
        <translation>路径不安全：指向解压目标之外</translation>
    </message>
    <message id="riskLink">
        <source>Link: it may point outside the destination</source>
        <translation>链接：可能指向解压目标之外</translation>
    </message>
    <message id="riskProgram">
        <source>Program: opening it can run code</source>
        <translation>程序：打开时可能运行代码</translation>
    </message>
    <message id="riskDisguised">
        <source>Disguised name: the ending it shows is not its real type</source>
        <translation>伪装的名称：显示的扩展名并非其真实类型</translation>
    </message>
    <message id="flaggedMembers">
        <source>Flagged members:</source>
        <translation>被标记的项目：</translation>
    </message>
    <message id="andMore" numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>……以及另外 %n 项</numerusform>
        </translation>
    </message>
    <message id="menuFile">
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message id="menuEdit">
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message id="menuView">
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message id="menuHelp">
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message id="closeArchive">
        <source>Close archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>关闭压缩包</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>复制路径</translation>
    </message>
    <message id="openWithDefault">
        <source>Open with the default application</source>
        <translation>用默认应用打开</translation>
    </message>
    <message id="about">
        <source>About VORODOREZ Archive</source>
        <translation>关于 VORODOREZ Archive</translation>
    </message>
    <message id="recentArchives">
        <source>Recent archives</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>最近打开的压缩包</translation>
    </message>
    <message id="intactPlaced" numerus="yes">
        <source>Extracted %n intact files. Damaged, not extracted: %1</source>
        <extracomment>%n is how many files were extracted, %1 the names of the damaged ones. Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>
            <numerusform>已解压 %n 个完好的文件。未解压的损坏文件：%1</numerusform>
        </translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message id="cancelled">
        <source>Cancelled.</source>
        <translation>已取消。</translation>
    </message>
    <message id="unsafeMember">
        <source>“%1” is refused: from an archive with unsafe entries, only harmless files can be extracted, not folders, links or unsafe names.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>已拒绝“%1”：从含有不安全项目的压缩包中只能解压无害的文件，不能解压文件夹、链接或不安全的名称。</translation>
    </message>
    <message id="archives">
        <source>Archives</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>压缩包</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message id="passwordWrongRetry">
        <source>The password is wrong. Try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message id="filesExtracted" numerus="yes">
        <source>Done: %n files extracted</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>
            <numerusform>完成：已解压 %n 个文件</numerusform>
        </translation>
    </message>
    <message id="nothingExtracted">
        <source>Nothing extracted: every file was skipped</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>未解压任何文件：所有文件均被跳过</translation>
    </message>
    <message id="batchCancelled">
        <source>Cancelled</source>
        <translation>已取消</translation>
    </message>
    <message id="openedOfQueue">
        <source>Opened %1 of %2: %3</source>
        <translation>已打开第 %1 个，共 %2 个：%3</translation>
    </message>
    <message id="closeForNext">
        <source>Close it to open the next one.</source>
        <translation>关闭它即可打开下一个。</translation>
    </message>
    <message id="foundCount" numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>找到 %n 项</numerusform>
        </translation>
    </message>
    <message id="archiveTotals" numerus="yes">
        <source>%n members · %1 unpacked</source>
        <extracomment>%n is how many members the archive has, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n 个项目 · 解压后 %1</numerusform>
        </translation>
    </message>
    <message id="expansionRatio">
        <source>Expansion %1</source>
        <translation>解压比 %1</translation>
    </message>
    <message id="riskMembers">
        <source>Concerns: %1</source>
        <translation>涉及：%1</translation>
    </message>
    <message id="chooseFolderTitle">
        <source>Choose a folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message id="openArchiveTitle">
        <source>Open an archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>打开压缩包</translation>
    </message>
    <message id="saveArchiveTitle">
        <source>Save the new archive</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>保存新压缩包</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message id="pages">
        <source>Pages</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>页面</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>进度</translation>
    </message>
    <message id="memberList">
        <source>Archive contents</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>压缩包内容</translation>
    </message>
    <message id="kindFolder">
        <source>Folder</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>文件夹</translation>
    </message>
    <message id="kindFile">
        <source>File</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>文件</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>显示密码</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>隐藏密码</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>语言</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>外观</translation>
    </message>
    <message id="schemeSystem">
        <source>As the system</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>跟随系统</translation>
    </message>
    <message id="schemeLight">
        <source>Light</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>浅色</translation>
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
        <translation>找不到所选文件或文件夹。</translation>
    </message>
    <message id="failure.busy">
        <source>Another archive task is running.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>另一个归档任务正在运行。</translation>
    </message>
    <message id="failure.changedOnDisk">
        <source>The archive changed on disk while it was being changed; nothing was replaced.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>压缩包在修改期间被其他程序更改，未替换任何内容。</translation>
    </message>
    <message id="failure.checksumError">
        <source>The archive is damaged: a checksum does not match.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>压缩包已损坏：校验和不匹配。</translation>
    </message>
    <message id="failure.dataError">
        <source>The archive is damaged: its data cannot be read.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>压缩包已损坏：数据无法读取。</translation>
    </message>
    <message id="failure.diskFull">
        <source>There is not enough space left on the disk.</source>
        <translation>磁盘空间不足。</translation>
    </message>
    <message id="failure.engineMissing">
        <source>A local archive component is missing.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>缺少本机归档组件。</translation>
    </message>
    <message id="failure.exists">
        <source>The destination archive already exists.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>目标压缩包已存在。</translation>
    </message>
    <message id="failure.expansionStopped">
        <source>Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>解压已停止：内容远超压缩包应有的大小，未保留任何文件。</translation>
    </message>
    <message id="failure.failed">
        <source>Archive operation failed.</source>
        <extracomment>Said for any failure without a sentence of its own.</extracomment>
        <translation>归档操作失败。</translation>
    </message>
    <message id="failure.missingVolume">
        <source>Missing volume: %1</source>
        <extracomment>%1 is the file name of the missing part of a split archive.</extracomment>
        <translation>缺少分卷：%1</translation>
    </message>
    <message id="failure.nameTooLong">
        <source>A file name is too long for the destination.</source>
        <translation>文件名对目标位置来说过长。</translation>
    </message>
    <message id="failure.notArchive">
        <source>This file is not an archive, or not in a format that can be opened.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>此文件不是压缩包，或其格式无法打开。</translation>
    </message>
    <message id="failure.passwordRequired">
        <source>The password is missing or incorrect.</source>
        <translation>密码不正确或尚未输入。</translation>
    </message>
    <message id="failure.permissionDenied">
        <source>Access was denied.</source>
        <translation>访问被拒绝。</translation>
    </message>
    <message id="failure.readOnly">
        <source>The destination is read-only.</source>
        <translation>目标位置为只读。</translation>
    </message>
    <message id="failure.truncated">
        <source>The archive is incomplete: its data ends too early.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>压缩包不完整：数据提前结束。</translation>
    </message>
    <message id="failure.unreadable">
        <source>The archive is empty, damaged, or unreadable.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>压缩包为空、损坏或无法读取。</translation>
    </message>
    <message id="failure.unsafe">
        <source>The archive contains an unsafe path or link. The operation was stopped.</source>
        <extracomment>Terms kept the same across texts: archive = 压缩包 (归档 for archive work); extract = 解压.</extracomment>
        <translation>压缩包包含不安全的路径或链接，操作已停止。</translation>
    </message>
    <message id="failure.unsupported">
        <source>This format or filename encoding is not supported.</source>
        <translation>此格式或文件名编码尚不支持。</translation>
    </message>
    <message id="failure.wrongPassword">
        <source>The password is incorrect.</source>
        <translation>密码不正确。</translation>
    </message>
    <message id="failure.withMember">
        <source>%1 Member: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the name of the damaged member it concerns.</extracomment>
        <translation>%1成员：%2</translation>
    </message>
    <message id="failure.withPath">
        <source>%1 Path: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the path it concerns.</extracomment>
        <translation>%1路径：%2</translation>
    </message>
</context>
</TS>
