<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Interface</name>
    <message id="name">
        <source>VORODOREZ Archive</source>
        <translation>VORODOREZ Archive</translation>
    </message>
    <message id="tagline">
        <source>Your files stay on your computer.</source>
        <translation>ไฟล์ของคุณอยู่บนคอมพิวเตอร์ของคุณ</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>หน้าแรก</translation>
    </message>
    <message id="browse">
        <source>Browse</source>
        <translation>เรียกดู</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>สร้าง</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="drop">
        <source>Drop an archive to begin</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ลากไฟล์บีบอัดมาวางเพื่อเริ่มต้น</translation>
    </message>
    <message id="open">
        <source>Open archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>เปิดไฟล์บีบอัด</translation>
    </message>
    <message id="make">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>สร้างไฟล์บีบอัด</translation>
    </message>
    <message id="extract">
        <source>Smart extract</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>แตกไฟล์อัจฉริยะ</translation>
    </message>
    <message id="selected">
        <source>Extract selected</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>แตกไฟล์ที่เลือก</translation>
    </message>
    <message id="preview">
        <source>Preview selected</source>
        <translation>ดูตัวอย่างรายการที่เลือก</translation>
    </message>
    <message id="test">
        <source>Test integrity</source>
        <translation>ทดสอบความสมบูรณ์</translation>
    </message>
    <message id="empty">
        <source>Open an archive to browse its contents.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>เปิดไฟล์บีบอัดเพื่อเรียกดูเนื้อหา</translation>
    </message>
    <message id="scan">
        <source>Safety check</source>
        <translation>ตรวจสอบความปลอดภัย</translation>
    </message>
    <message id="safe">
        <source>No obvious risks found</source>
        <translation>ไม่พบความเสี่ยงที่ชัดเจน</translation>
    </message>
    <message id="risks">
        <source>Items need your attention</source>
        <translation>มีรายการที่ต้องตรวจสอบ</translation>
    </message>
    <message id="blocked">
        <source>Unsafe paths or links detected. Extraction is blocked.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ตรวจพบเส้นทางหรือลิงก์ที่ไม่ปลอดภัย จึงบล็อกการแตกไฟล์</translation>
    </message>
    <message id="safeSelection">
        <source>This archive contains unsafe entries. Only the selected safe file can be extracted.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์บีบอัดนี้มีรายการที่ไม่ปลอดภัย แตกไฟล์ได้เฉพาะไฟล์ที่ปลอดภัยซึ่งเลือกไว้เท่านั้น</translation>
    </message>
    <message id="bomb">
        <source>Unusual expanded size or file count. Check the source and free space.</source>
        <translation>ขนาดหลังแตกไฟล์หรือจำนวนไฟล์ผิดปกติ โปรดตรวจสอบแหล่งที่มาและพื้นที่ว่าง</translation>
    </message>
    <message id="executable">
        <source>Contains executable files.</source>
        <translation>มีไฟล์ที่เรียกใช้งานได้</translation>
    </message>
    <message id="disguised">
        <source>Contains disguised double extensions.</source>
        <translation>มีไฟล์ที่ใช้นามสกุลซ้อนเพื่ออำพราง</translation>
    </message>
    <message id="continue">
        <source>I understand, continue</source>
        <translation>เข้าใจแล้ว ดำเนินการต่อ</translation>
    </message>
    <message id="unlock">
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="working">
        <source>Working</source>
        <translation>กำลังดำเนินการ</translation>
    </message>
    <message id="sourceFile">
        <source>Choose file</source>
        <translation>เลือกไฟล์</translation>
    </message>
    <message id="backFolder">
        <source>Back to parent folder</source>
        <translation>กลับไปยังโฟลเดอร์ระดับบน</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message id="destination">
        <source>Extract to</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>แตกไฟล์ไปที่</translation>
    </message>
    <message id="choose">
        <source>Choose destination</source>
        <translation>เลือกปลายทาง</translation>
    </message>
    <message id="source">
        <source>Choose folder to archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>เลือกโฟลเดอร์ที่จะบีบอัด</translation>
    </message>
    <message id="save">
        <source>Save archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>บันทึกไฟล์บีบอัด</translation>
    </message>
    <message id="format">
        <source>Format</source>
        <translation>รูปแบบ</translation>
    </message>
    <message id="preset">
        <source>Preset</source>
        <translation>พรีเซ็ต</translation>
    </message>
    <message id="fastest">
        <source>Fastest</source>
        <translation>เร็วที่สุด</translation>
    </message>
    <message id="balanced">
        <source>Balanced</source>
        <translation>สมดุล</translation>
    </message>
    <message id="smallest">
        <source>Smallest</source>
        <translation>เล็กที่สุด</translation>
    </message>
    <message id="longterm">
        <source>Long-term archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>เก็บถาวรระยะยาว</translation>
    </message>
    <message id="password">
        <source>Password (optional)</source>
        <translation>รหัสผ่าน (ไม่บังคับ)</translation>
    </message>
    <message id="passwordNeeded">
        <source>Archive password</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>รหัสผ่านไฟล์บีบอัด</translation>
    </message>
    <message id="start">
        <source>Create archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>สร้างไฟล์บีบอัด</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>เสร็จสิ้น</translation>
    </message>
    <message id="error">
        <source>Operation failed</source>
        <translation>ดำเนินการไม่สำเร็จ</translation>
    </message>
    <message id="testOk">
        <source>Archive test passed.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์บีบอัดผ่านการทดสอบ</translation>
    </message>
    <message id="conflict">
        <source>Existing files</source>
        <translation>ไฟล์ที่มีอยู่แล้ว</translation>
    </message>
    <message id="skip">
        <source>Skip</source>
        <translation>ข้าม</translation>
    </message>
    <message id="replace">
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message id="both">
        <source>Keep both</source>
        <translation>เก็บไว้ทั้งสองไฟล์</translation>
    </message>
    <message id="newer">
        <source>Replace only older files</source>
        <translation>แทนที่เฉพาะไฟล์ที่เก่ากว่า</translation>
    </message>
    <message id="encoding">
        <source>Filename encoding</source>
        <translation>รหัสอักขระชื่อไฟล์</translation>
    </message>
    <message id="encodingAuto">
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="encodingDetected">
        <source>Automatic (detected: %1, %2)</source>
        <translation>อัตโนมัติ (ตรวจพบ: %1, %2)</translation>
    </message>
    <message id="encodingItem">
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message id="encodingReadAs">
        <source>Names read as %1</source>
        <translation>อ่านชื่อไฟล์เป็น %1</translation>
    </message>
    <message id="encodingName_utf8">
        <source>Unicode</source>
        <translation>ยูนิโค้ด</translation>
    </message>
    <message id="encodingName_gb18030">
        <source>Simplified Chinese</source>
        <translation>จีนตัวย่อ</translation>
    </message>
    <message id="encodingName_big5">
        <source>Traditional Chinese</source>
        <translation>จีนตัวเต็ม</translation>
    </message>
    <message id="encodingName_shift_jis">
        <source>Japanese</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message id="encodingName_cp949">
        <source>Korean</source>
        <translation>เกาหลี</translation>
    </message>
    <message id="encodingName_cp874">
        <source>Thai</source>
        <translation>ไทย</translation>
    </message>
    <message id="encodingName_cp437">
        <source>DOS Western European</source>
        <translation>ยุโรปตะวันตก DOS</translation>
    </message>
    <message id="encodingName_cp850">
        <source>DOS Multilingual Latin</source>
        <translation>ละตินหลายภาษา DOS</translation>
    </message>
    <message id="encodingName_cp1252">
        <source>Western European</source>
        <translation>ยุโรปตะวันตก</translation>
    </message>
    <message id="encodingName_cp866">
        <source>DOS Cyrillic</source>
        <translation>ซีริลลิก DOS</translation>
    </message>
    <message id="encodingName_cp1251">
        <source>Cyrillic</source>
        <translation>ซีริลลิก</translation>
    </message>
    <message id="encodingName_koi8r">
        <source>Russian</source>
        <translation>รัสเซีย</translation>
    </message>
    <message id="oneLinkInside">
        <source>1 link, inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ลิงก์ 1 รายการ ชี้อยู่ภายในไฟล์บีบอัด</translation>
    </message>
    <message id="linksInside">
        <source>%1 links, all inside the archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ลิงก์ %1 รายการ ทั้งหมดชี้อยู่ภายในไฟล์บีบอัด</translation>
    </message>
    <message id="blockedMember">
        <source>First entry that leads outside: %1
Select single files to extract the safe ones.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>รายการแรกที่ชี้ออกไปภายนอก: %1
เลือกไฟล์ทีละไฟล์เพื่อแตกไฟล์เฉพาะที่ปลอดภัย</translation>
    </message>
    <message id="cache">
        <source>Clear preview files</source>
        <translation>ล้างไฟล์ตัวอย่าง</translation>
    </message>
    <message id="privacy">
        <source>Files and archive passwords are never uploaded. Archive work stays on this device.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์และรหัสผ่านไฟล์บีบอัดจะไม่ถูกอัปโหลดเลย การจัดการไฟล์บีบอัดทั้งหมดทำในเครื่องนี้</translation>
    </message>
    <message id="account">
        <source>VORODOREZ Account (optional)</source>
        <translation>VORODOREZ Account (ไม่บังคับ)</translation>
    </message>
    <message id="accountPending">
        <source>Account sync is not connected yet. Core tools need no account.</source>
        <translation>ยังไม่ได้เชื่อมต่อการซิงค์บัญชี เครื่องมือหลักใช้งานได้โดยไม่ต้องมีบัญชี</translation>
    </message>
    <message id="local">
        <source>Local processing · No account needed</source>
        <translation>ประมวลผลในเครื่อง · ไม่ต้องใช้บัญชี</translation>
    </message>
    <message id="nameCol">
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message id="size">
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message id="packed">
        <source>Packed</source>
        <translation>ขนาดบีบอัด</translation>
    </message>
    <message id="modified">
        <source>Modified</source>
        <translation>แก้ไขล่าสุด</translation>
    </message>
    <message id="username">
        <source>Username</source>
        <translation>ชื่อผู้ใช้</translation>
    </message>
    <message id="loginPassword">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="signIn">
        <source>Sign in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message id="signOut">
        <source>Sign out</source>
        <translation>ออกจากระบบ</translation>
    </message>
    <message id="register">
        <source>Create account</source>
        <translation>สร้างบัญชี</translation>
    </message>
    <message id="accountManage">
        <source>Manage account</source>
        <translation>จัดการบัญชี</translation>
    </message>
    <message id="mfaInstruction">
        <source>Enter the code sent by VORODOREZ Account.</source>
        <translation>ป้อนรหัสที่ VORODOREZ Account ส่งให้คุณ</translation>
    </message>
    <message id="verificationCode">
        <source>Verification code</source>
        <translation>รหัสยืนยัน</translation>
    </message>
    <message id="accountCredentials">
        <source>Incorrect username or password.</source>
        <translation>ชื่อผู้ใช้หรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message id="accountUnavailable">
        <source>Account service unavailable. Everything on this computer still works.</source>
        <translation>บริการบัญชีไม่พร้อมใช้งาน ทุกอย่างในเครื่องนี้ยังใช้งานได้ตามปกติ</translation>
    </message>
    <message id="accountCodeInvalid">
        <source>The code is invalid or expired. Sign in again.</source>
        <translation>รหัสไม่ถูกต้องหรือหมดอายุแล้ว โปรดลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message id="accountExpired">
        <source>Session expired. Sign in again.</source>
        <translation>เซสชันหมดอายุแล้ว โปรดลงชื่อเข้าใช้อีกครั้ง</translation>
    </message>
    <message id="accountRateLimited">
        <source>Too many requests. Try later.</source>
        <translation>มีคำขอมากเกินไป โปรดลองอีกครั้งภายหลัง</translation>
    </message>
    <message id="accountStorage">
        <source>Secure storage unavailable. Could not save sign-in.</source>
        <translation>ที่จัดเก็บข้อมูลที่ปลอดภัยไม่พร้อมใช้งาน จึงบันทึกการลงชื่อเข้าใช้ไม่ได้</translation>
    </message>
    <message id="syncInvalid">
        <source>Sync data did not pass safety checks.</source>
        <translation>ข้อมูลซิงค์ไม่ผ่านการตรวจสอบความปลอดภัย</translation>
    </message>
    <message id="lightSync">
        <source>Vuzov Oded</source>
        <translation>Vuzov Oded</translation>
    </message>
    <message id="syncWorking">
        <source>Syncing</source>
        <translation>กำลังซิงค์</translation>
    </message>
    <message id="syncDone">
        <source>Synced</source>
        <translation>ซิงค์แล้ว</translation>
    </message>
    <message id="accountOptional">
        <source>All local archive tools work without an account.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>เครื่องมือไฟล์บีบอัดในเครื่องทั้งหมดใช้งานได้โดยไม่ต้องมีบัญชี</translation>
    </message>
    <message id="syncConsent">
        <source>Sync only language, default format and compression preset. No files, paths, history or passwords.</source>
        <translation>ซิงค์เฉพาะภาษา รูปแบบเริ่มต้น และพรีเซ็ตการบีบอัด ไม่รวมไฟล์ เส้นทาง ประวัติ หรือรหัสผ่าน</translation>
    </message>
    <message id="syncUpload">
        <source>Save settings to account</source>
        <translation>บันทึกการตั้งค่าไปยังบัญชี</translation>
    </message>
    <message id="syncRestore">
        <source>Restore account settings</source>
        <translation>กู้คืนการตั้งค่าจากบัญชี</translation>
    </message>
    <message id="syncUnavailable">
        <source>Sync unavailable. Local tools still work.</source>
        <translation>ซิงค์ไม่พร้อมใช้งาน เครื่องมือในเครื่องยังใช้งานได้ตามปกติ</translation>
    </message>
    <message id="extractAnyway">
        <source>Extract anyway</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>แตกไฟล์ต่อไป</translation>
    </message>
    <message id="extractIntact">
        <source>Extract intact files</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>แตกเฉพาะไฟล์ที่ไม่เสียหาย</translation>
    </message>
    <message id="batchPosition">
        <source>%1 of %2: %3</source>
        <translation>%1 จาก %2: %3</translation>
    </message>
    <message id="batchDone" numerus="yes">
        <source>Extracted %1 of %n archives</source>
        <extracomment>%n is how many archives the batch had, %1 how many of them were extracted. Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>
            <numerusform>แตกไฟล์บีบอัดแล้ว %1 จาก %n ไฟล์</numerusform>
        </translation>
    </message>
    <message id="batchSkipped">
        <source>Skipped</source>
        <translation>ข้าม</translation>
    </message>
    <message id="skippedUnsafe">
        <source>unsafe, nothing written</source>
        <translation>ไม่ปลอดภัย ไม่ได้เขียนสิ่งใด</translation>
    </message>
    <message id="skippedDeclined">
        <source>its risks were not accepted</source>
        <translation>ไม่ได้ยอมรับความเสี่ยง</translation>
    </message>
    <message id="skippedNoPassword">
        <source>no password given</source>
        <translation>ไม่ได้ใส่รหัสผ่าน</translation>
    </message>
    <message id="applyToRest">
        <source>Apply to the rest</source>
        <translation>ใช้กับไฟล์บีบอัดที่เหลือ</translation>
    </message>
    <message id="tryForRest">
        <source>Try it for the rest</source>
        <translation>ลองใช้กับไฟล์บีบอัดที่เหลือ</translation>
    </message>
    <message id="stopBatch">
        <source>Stop the batch</source>
        <translation>หยุดทั้งชุด</translation>
    </message>
    <message id="batchFailed">
        <source>Failed</source>
        <translation>ล้มเหลว</translation>
    </message>
    <message id="extractionPlace">
        <source>Where smart extraction puts files</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ตำแหน่งที่แตกไฟล์อัจฉริยะ</translation>
    </message>
    <message id="placeBeside">
        <source>Beside the archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ข้างไฟล์บีบอัด</translation>
    </message>
    <message id="placeChosen">
        <source>A chosen folder</source>
        <translation>โฟลเดอร์ที่เลือก</translation>
    </message>
    <message id="placeAsk">
        <source>Ask each time</source>
        <translation>ถามทุกครั้ง</translation>
    </message>
    <message id="openAfterwards">
        <source>Open the result in the file manager afterwards</source>
        <translation>เปิดผลลัพธ์ในตัวจัดการไฟล์หลังเสร็จ</translation>
    </message>
    <message id="sourcesMore" numerus="yes">
        <source>%1 and %n more</source>
        <extracomment>%1 is the first name, %n how many more there are.</extracomment>
        <translation>
            <numerusform>%1 และอีก %n รายการ</numerusform>
        </translation>
    </message>
    <message id="volumeSize">
        <source>Split into volumes</source>
        <translation>แบ่งเป็นไฟล์ย่อย</translation>
    </message>
    <message id="volumeNone">
        <source>No split</source>
        <translation>ไม่แบ่ง</translation>
    </message>
    <message id="volumeTyped">
        <source>Other size, e.g. 250m</source>
        <translation>ขนาดอื่น เช่น 250m</translation>
    </message>
    <message id="addToArchive">
        <source>Add to archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>เพิ่มลงในไฟล์บีบอัด</translation>
    </message>
    <message id="addConfirm">
        <source>Add the dropped files to the shown folder of %1?</source>
        <translation>เพิ่มไฟล์ที่ลากมาวางลงในโฟลเดอร์ที่แสดงอยู่ของ %1 หรือไม่</translation>
    </message>
    <message id="deleteMember">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="deleteConfirm">
        <source>Delete %1 from %2? This cannot be undone.</source>
        <translation>ลบ %1 ออกจาก %2 หรือไม่ การลบนี้ย้อนกลับไม่ได้</translation>
    </message>
    <message id="deleteEverything">
        <source>Deleting every member would leave an empty archive, which cannot be opened. Delete the archive file itself instead.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>การลบสมาชิกทั้งหมดจะเหลือไฟล์บีบอัดว่างที่เปิดไม่ได้ โปรดลบไฟล์บีบอัดนั้นแทน</translation>
    </message>
    <message id="endsEarly" numerus="yes">
        <source>The archive ends unexpectedly: %n members could be read.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>
            <numerusform>ไฟล์บีบอัดสิ้นสุดก่อนกำหนด: อ่านสมาชิกได้ %n รายการ</numerusform>
        </translation>
    </message>
    <message id="renameMember">
        <source>Rename</source>
        <translation>เปลี่ยนชื่อ</translation>
    </message>
    <message id="newName">
        <source>New name</source>
        <translation>ชื่อใหม่</translation>
    </message>
    <message id="archiveChanged">
        <source>The archive was changed.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>เปลี่ยนแปลงไฟล์บีบอัดแล้ว</translation>
    </message>
    <message id="saveBackAsk">
        <source>Save the changes back into %1?</source>
        <translation>บันทึกการเปลี่ยนแปลงกลับลงใน %1 หรือไม่</translation>
    </message>
    <message id="saveBack">
        <source>Save back</source>
        <translation>บันทึกกลับ</translation>
    </message>
    <message id="encryptedMember">
        <source>Encrypted: needs the password to extract</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>เข้ารหัสไว้: ต้องใช้รหัสผ่านจึงจะแตกไฟล์ได้</translation>
    </message>
    <message id="openingArchive">
        <source>Opening %1…</source>
        <translation>กำลังเปิด %1…</translation>
    </message>
    <message id="bytesOfTotal">
        <source>%1 of %2</source>
        <translation>%1 จาก %2</translation>
    </message>
    <message id="transferRate">
        <source>%1/s</source>
        <translation>%1/วินาที</translation>
    </message>
    <message id="timeLeft">
        <source>%1 left</source>
        <translation>เหลือ %1</translation>
    </message>
    <message id="nestedCopyUnchanged">
        <source>This archive is a temporary copy taken out of %1: changes to it would be lost. Extract it to change it.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์บีบอัดนี้เป็นสำเนาชั่วคราวที่นำออกมาจาก %1 การเปลี่ยนแปลงจะสูญหาย โปรดแตกไฟล์ก่อนจึงจะเปลี่ยนแปลงได้</translation>
    </message>
    <message id="dragReleased">
        <source>The drag ended before the files were ready: they are in a temporary folder.</source>
        <translation>การลากสิ้นสุดก่อนที่ไฟล์จะพร้อม ไฟล์อยู่ในโฟลเดอร์ชั่วคราว</translation>
    </message>
    <message id="selectionSummary" numerus="yes">
        <source>%n selected · %1 unpacked</source>
        <extracomment>%n is how many members are selected, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>เลือก %n รายการ · %1 เมื่อแตกไฟล์</numerusform>
        </translation>
    </message>
    <message id="findPlaceholder">
        <source>Find in the archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ค้นหาในไฟล์บีบอัด</translation>
    </message>
    <message id="riskTraversal">
        <source>Unsafe path: it points outside the destination</source>
        <translation>เส้นทางไม่ปลอดภัย: ชี้ออกนอกปลายทาง</translation>
    </message>
    <message id="riskLink">
        <source>Link: it may point outside the destination</source>
        <translation>ลิงก์: อาจชี้ออกนอกปลายทาง</translation>
    </message>
    <message id="riskProgram">
        <source>Program: opening it can run code</source>
        <translation>โปรแกรม: การเปิดอาจเรียกใช้โค้ด</translation>
    </message>
    <message id="riskDisguised">
        <source>Disguised name: the ending it shows is not its real type</source>
        <translation>ชื่อปลอมแปลง: นามสกุลที่แสดงไม่ใช่ชนิดจริง</translation>
    </message>
    <message id="flaggedMembers">
        <source>Flagged members:</source>
        <translation>รายการที่ถูกทำเครื่องหมาย:</translation>
    </message>
    <message id="andMore" numerus="yes">
        <source>… and %n more</source>
        <translation>
            <numerusform>… และอีก %n รายการ</numerusform>
        </translation>
    </message>
    <message id="menuFile">
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message id="menuEdit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="menuView">
        <source>View</source>
        <translation>มุมมอง</translation>
    </message>
    <message id="menuHelp">
        <source>Help</source>
        <translation>ช่วยเหลือ</translation>
    </message>
    <message id="closeArchive">
        <source>Close archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ปิดไฟล์บีบอัด</translation>
    </message>
    <message id="quit">
        <source>Quit</source>
        <translation>ออก</translation>
    </message>
    <message id="selectAll">
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message id="copyPath">
        <source>Copy path</source>
        <translation>คัดลอกเส้นทาง</translation>
    </message>
    <message id="openWithDefault">
        <source>Open with the default application</source>
        <translation>เปิดด้วยแอปเริ่มต้น</translation>
    </message>
    <message id="about">
        <source>About VORODOREZ Archive</source>
        <translation>เกี่ยวกับ VORODOREZ Archive</translation>
    </message>
    <message id="recentArchives">
        <source>Recent archives</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์บีบอัดล่าสุด</translation>
    </message>
    <message id="intactPlaced" numerus="yes">
        <source>Extracted %n intact files. Damaged, not extracted: %1</source>
        <extracomment>%n is how many files were extracted, %1 the names of the damaged ones. Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>
            <numerusform>แตกไฟล์ที่ไม่เสียหายแล้ว %n ไฟล์ ไฟล์ที่เสียหายและไม่ได้แตก: %1</numerusform>
        </translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>เปิดโฟลเดอร์</translation>
    </message>
    <message id="cancelled">
        <source>Cancelled.</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message id="unsafeMember">
        <source>“%1” is refused: from an archive with unsafe entries, only harmless files can be extracted, not folders, links or unsafe names.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ปฏิเสธ “%1” แล้ว: ไฟล์บีบอัดที่มีรายการไม่ปลอดภัยแตกได้เฉพาะไฟล์ที่ไม่เป็นอันตราย ไม่รวมโฟลเดอร์ ลิงก์ หรือชื่อที่ไม่ปลอดภัย</translation>
    </message>
    <message id="archives">
        <source>Archives</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์บีบอัด</translation>
    </message>
    <message id="showInFolder">
        <source>Show in folder</source>
        <translation>แสดงในโฟลเดอร์</translation>
    </message>
    <message id="passwordWrongRetry">
        <source>The password is wrong. Try again.</source>
        <translation>รหัสผ่านไม่ถูกต้อง โปรดลองอีกครั้ง</translation>
    </message>
    <message id="filesExtracted" numerus="yes">
        <source>Done: %n files extracted</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>
            <numerusform>เสร็จสิ้น: แตกไฟล์แล้ว %n ไฟล์</numerusform>
        </translation>
    </message>
    <message id="nothingExtracted">
        <source>Nothing extracted: every file was skipped</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไม่ได้แตกไฟล์ใดเลย: ข้ามทุกไฟล์</translation>
    </message>
    <message id="batchCancelled">
        <source>Cancelled</source>
        <translation>ยกเลิกแล้ว</translation>
    </message>
    <message id="openedOfQueue">
        <source>Opened %1 of %2: %3</source>
        <translation>เปิดแล้ว %1 จาก %2: %3</translation>
    </message>
    <message id="closeForNext">
        <source>Close it to open the next one.</source>
        <translation>ปิดไฟล์นี้เพื่อเปิดไฟล์ถัดไป</translation>
    </message>
    <message id="foundCount" numerus="yes">
        <source>%n found</source>
        <translation>
            <numerusform>พบ %n รายการ</numerusform>
        </translation>
    </message>
    <message id="archiveTotals" numerus="yes">
        <source>%n members · %1 unpacked</source>
        <extracomment>%n is how many members the archive has, %1 their size unpacked.</extracomment>
        <translation>
            <numerusform>%n รายการ · %1 เมื่อแตกไฟล์</numerusform>
        </translation>
    </message>
    <message id="expansionRatio">
        <source>Expansion %1</source>
        <translation>อัตราขยาย %1</translation>
    </message>
    <message id="riskMembers">
        <source>Concerns: %1</source>
        <translation>เกี่ยวข้องกับ: %1</translation>
    </message>
    <message id="chooseFolderTitle">
        <source>Choose a folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message id="openArchiveTitle">
        <source>Open an archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>เปิดไฟล์บีบอัด</translation>
    </message>
    <message id="saveArchiveTitle">
        <source>Save the new archive</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>บันทึกไฟล์บีบอัดใหม่</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message id="pages">
        <source>Pages</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>หน้า</translation>
    </message>
    <message id="progress">
        <source>Progress</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>ความคืบหน้า</translation>
    </message>
    <message id="memberList">
        <source>Archive contents</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>เนื้อหาในไฟล์บีบอัด</translation>
    </message>
    <message id="kindFolder">
        <source>Folder</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>โฟลเดอร์</translation>
    </message>
    <message id="kindFile">
        <source>File</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>ไฟล์</translation>
    </message>
    <message id="showPassword">
        <source>Show password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>แสดงรหัสผ่าน</translation>
    </message>
    <message id="hidePassword">
        <source>Hide password</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>ซ่อนรหัสผ่าน</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>ภาษา</translation>
    </message>
    <message id="appearance">
        <source>Appearance</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>รูปลักษณ์</translation>
    </message>
    <message id="schemeSystem">
        <source>As the system</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>ตามระบบ</translation>
    </message>
    <message id="schemeLight">
        <source>Light</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>สว่าง</translation>
    </message>
    <message id="schemeDark">
        <source>Dark</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>มืด</translation>
    </message>
    <message id="sortBy">
        <source>Sort by</source>
        <extracomment>The names and descriptions assistive technology reads, the sort menu and the colour scheme.</extracomment>
        <translation>เรียงตาม</translation>
    </message>
</context>
<context>
    <name>Failures</name>
    <message id="failure.absent">
        <source>The selected file or folder could not be found.</source>
        <translation>ไม่พบไฟล์หรือโฟลเดอร์ที่เลือก</translation>
    </message>
    <message id="failure.busy">
        <source>Another archive task is running.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>กำลังดำเนินการกับไฟล์บีบอัดอื่นอยู่</translation>
    </message>
    <message id="failure.changedOnDisk">
        <source>The archive changed on disk while it was being changed; nothing was replaced.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์บีบอัดถูกเปลี่ยนบนดิสก์ระหว่างการแก้ไข จึงไม่ได้แทนที่สิ่งใด</translation>
    </message>
    <message id="failure.checksumError">
        <source>The archive is damaged: a checksum does not match.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์บีบอัดเสียหาย: ค่าตรวจสอบไม่ตรงกัน</translation>
    </message>
    <message id="failure.dataError">
        <source>The archive is damaged: its data cannot be read.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์บีบอัดเสียหาย: อ่านข้อมูลไม่ได้</translation>
    </message>
    <message id="failure.diskFull">
        <source>There is not enough space left on the disk.</source>
        <translation>พื้นที่ดิสก์เหลือไม่พอ</translation>
    </message>
    <message id="failure.engineMissing">
        <source>A local archive component is missing.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไม่พบส่วนประกอบสำหรับจัดการไฟล์บีบอัดในเครื่อง</translation>
    </message>
    <message id="failure.exists">
        <source>The destination archive already exists.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>มีไฟล์บีบอัดปลายทางอยู่แล้ว</translation>
    </message>
    <message id="failure.expansionStopped">
        <source>Extraction stopped: the contents grew far beyond the archive's size. Nothing was kept.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>หยุดการแตกไฟล์แล้ว เนื่องจากเนื้อหาขยายใหญ่เกินขนาดของไฟล์บีบอัดมาก ไม่ได้เก็บไฟล์ใดไว้</translation>
    </message>
    <message id="failure.failed">
        <source>Archive operation failed.</source>
        <extracomment>Said for any failure without a sentence of its own.</extracomment>
        <translation>ดำเนินการกับไฟล์บีบอัดไม่สำเร็จ</translation>
    </message>
    <message id="failure.missingVolume">
        <source>Missing volume: %1</source>
        <extracomment>%1 is the file name of the missing part of a split archive.</extracomment>
        <translation>ไฟล์ส่วนที่ขาด: %1</translation>
    </message>
    <message id="failure.nameTooLong">
        <source>A file name is too long for the destination.</source>
        <translation>ชื่อไฟล์ยาวเกินไปสำหรับปลายทาง</translation>
    </message>
    <message id="failure.notArchive">
        <source>This file is not an archive, or not in a format that can be opened.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์นี้ไม่ใช่ไฟล์บีบอัด หรือเป็นรูปแบบที่เปิดไม่ได้</translation>
    </message>
    <message id="failure.passwordRequired">
        <source>The password is missing or incorrect.</source>
        <translation>ไม่ได้ป้อนรหัสผ่านหรือรหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message id="failure.permissionDenied">
        <source>Access was denied.</source>
        <translation>ถูกปฏิเสธการเข้าถึง</translation>
    </message>
    <message id="failure.readOnly">
        <source>The destination is read-only.</source>
        <translation>ปลายทางเป็นแบบอ่านอย่างเดียว</translation>
    </message>
    <message id="failure.truncated">
        <source>The archive is incomplete: its data ends too early.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์บีบอัดไม่สมบูรณ์: ข้อมูลสิ้นสุดก่อนกำหนด</translation>
    </message>
    <message id="failure.unreadable">
        <source>The archive is empty, damaged, or unreadable.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์บีบอัดว่าง เสียหาย หรืออ่านไม่ได้</translation>
    </message>
    <message id="failure.unsafe">
        <source>The archive contains an unsafe path or link. The operation was stopped.</source>
        <extracomment>Terms kept the same across texts: archive = ไฟล์บีบอัด; extract = แตกไฟล์.</extracomment>
        <translation>ไฟล์บีบอัดมีเส้นทางหรือลิงก์ที่ไม่ปลอดภัย จึงหยุดการทำงาน</translation>
    </message>
    <message id="failure.unsupported">
        <source>This format or filename encoding is not supported.</source>
        <translation>ไม่รองรับรูปแบบหรือรหัสอักขระชื่อไฟล์นี้</translation>
    </message>
    <message id="failure.wrongPassword">
        <source>The password is incorrect.</source>
        <translation>รหัสผ่านไม่ถูกต้อง</translation>
    </message>
    <message id="failure.withMember">
        <source>%1 Member: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the name of the damaged member it concerns.</extracomment>
        <translation>%1 รายการ: %2</translation>
    </message>
    <message id="failure.withPath">
        <source>%1 Path: %2</source>
        <extracomment>%1 is one of the sentences above, %2 the path it concerns.</extracomment>
        <translation>%1 เส้นทาง: %2</translation>
    </message>
</context>
</TS>
