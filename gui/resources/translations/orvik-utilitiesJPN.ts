<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Orvik utility</source>
        <translation>Orvik ユーティリティのバージョン情報</translation>
    </message>
    <message>
        <source>Orvik utilities</source>
        <translation>Orvik ユーティリティ</translation>
    </message>
    <message>
        <source>Service utility for Orvik scanners</source>
        <translation>Orvik スキャナー用サービス ユーティリティ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCalibrateDialog</name>
    <message>
        <source>Insert target</source>
        <translation>ターゲットのセット</translation>
    </message>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>図のようにキャリブレーション ターゲットをセットしてください</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CCalibrationCheckDlg</name>
    <message>
        <source>Calibration check at 600 dpi</source>
        <translation>600 dpi でのキャリブレーション確認</translation>
    </message>
    <message>
        <source>Grey level</source>
        <translation>グレーレベル</translation>
    </message>
    <message>
        <source>Colour levels</source>
        <translation>カラーレベル</translation>
    </message>
    <message>
        <source>Defective columns: %1 (at most %2)</source>
        <translation>欠陥列: %1 (最大 %2)</translation>
    </message>
    <message>
        <source>Spread of the camera means: %1 levels (at most %2)</source>
        <translation>カメラ平均値のばらつき: %1 レベル (最大 %2)</translation>
    </message>
    <message>
        <source>Largest seam step: %1 levels (at most %2)</source>
        <translation>最大の継ぎ目の段差: %1 レベル (最大 %2)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Calibration check</source>
        <translation>キャリブレーション確認</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>不合格</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Folder for the check report</source>
        <translation>確認レポートのフォルダー</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>レポートを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Calibration report...</source>
        <translation>キャリブレーションレポート...</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>レポートを %1 に保存しました。</translation>
    </message>
    <message>
        <source>camera %1 (%2)</source>
        <translation>カメラ %1 (%2)</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): none</source>
        <translation>明るすぎるカメラ (255 で飽和): なし</translation>
    </message>
    <message>
        <source>Cameras too bright (clipped at 255): %1</source>
        <translation>明るすぎるカメラ (255 で飽和): %1</translation>
    </message>
</context>
<context>
    <name>CCalibrationReportDlg</name>
    <message>
        <source>Calibration report</source>
        <translation>キャリブレーション レポート</translation>
    </message>
    <message>
        <source>%1 dpi</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Save...</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>Folder for the calibration report</source>
        <translation>キャリブレーション レポートの保存先フォルダー</translation>
    </message>
    <message>
        <source>The report could not be written: %1</source>
        <translation>レポートを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>camera %1: %2 pixels, %3 with gain 4095, %4 clipped</source>
        <translation>カメラ %1: %2 ピクセル、ゲイン 4095: %3、クリップ: %4</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>カメラ %1</translation>
    </message>
    <message>
        <source>Black level</source>
        <translation>黒レベル</translation>
    </message>
    <message>
        <source>Gain (1024 = x1)</source>
        <translation>ゲイン (1024 = x1)</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>The report was saved in %1.</source>
        <translation>レポートを %1 に保存しました。</translation>
    </message>
</context>
<context>
    <name>CClickMeter</name>
    <message>
        <source>Auto Stitch</source>
        <translation>自動スティッチ</translation>
    </message>
    <message>
        <source>Run diagnostics</source>
        <translation>診断を実行</translation>
    </message>
</context>
<context>
    <name>CFactorySheet</name>
    <message>
        <source>Factory Interface</source>
        <translation>工場インターフェイス</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CNormStitchDlg</name>
    <message>
        <source>Stitch</source>
        <translation>スティッチ</translation>
    </message>
    <message>
        <source>Right/Left</source>
        <translation>右/左</translation>
    </message>
    <message>
        <source>Front/Back</source>
        <translation>表/裏</translation>
    </message>
    <message>
        <source>Set Stitch</source>
        <translation>スティッチを設定</translation>
    </message>
    <message>
        <source>UnStitch</source>
        <translation>スティッチ解除</translation>
    </message>
    <message>
        <source>1200dpi</source>
        <translation>1200dpi</translation>
    </message>
    <message>
        <source>Motor Speed</source>
        <translation>モーター速度</translation>
    </message>
    <message>
        <source>Set Motor Speed</source>
        <translation>モーター速度を設定</translation>
    </message>
    <message>
        <source>Load Delay</source>
        <translation>給紙遅延</translation>
    </message>
    <message>
        <source>mSec</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Set Load Delay</source>
        <translation>遅延を設定</translation>
    </message>
    <message>
        <source>%1, camera %2, %3 dpi</source>
        <translation>%1、カメラ %2、%3 dpi</translation>
    </message>
</context>
<context>
    <name>CPaperControl</name>
    <message>
        <source>Set paper stage</source>
        <translation>用紙位置を設定</translation>
    </message>
    <message>
        <source>Set paper end</source>
        <translation>用紙終端を設定</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>用紙待機位置</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>用紙終端</translation>
    </message>
</context>
<context>
    <name>CPassDlg</name>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CPlenvo4utilityDlg</name>
    <message>
        <source>Orvik Utilities</source>
        <translation>Orvik ユーティリティ</translation>
    </message>
    <message>
        <source>Scanner Model</source>
        <translation>スキャナー モデル</translation>
    </message>
    <message>
        <source>Scanner Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Utilities</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Power save</source>
        <translation>省電力</translation>
    </message>
    <message>
        <source>Power save timer (mins)</source>
        <translation>省電力タイマー (分)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>オンライン ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="vanished">整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="vanished">%1 から %2 までの整数を入力してください。</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Scan the target again and measure how evenly the calibration came out</source>
        <translation>ターゲットを再度スキャンし、キャリブレーションの均一さを測定します</translation>
    </message>
    <message>
        <source>Utilities version</source>
        <translation>ユーティリティのバージョン</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Record the &amp;wire to a file...</source>
        <translation>USB 通信をファイルに記録(&amp;W)...</translation>
    </message>
    <message>
        <source>Record the wire with scan &amp;data to a file...</source>
        <translation>スキャンデータ付きで USB 通信をファイルに記録(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Stop recording</source>
        <translation>記録を停止(&amp;S)</translation>
    </message>
    <message>
        <source>Make a service &amp;report...</source>
        <translation>サービス レポートを作成(&amp;R)...</translation>
    </message>
    <message>
        <source>recording the wire to %1</source>
        <translation>USB 通信を %1 に記録中</translation>
    </message>
    <message>
        <source>Record the wire with scan data: a scanned page may be confidential; send this record only where the page may go</source>
        <translation>スキャンデータ付きで USB 通信を記録: スキャンしたページは機密の可能性があります。この記録は、そのページを送ってよい相手にだけ送ってください</translation>
    </message>
    <message>
        <source>Record the wire to a file (scan data by length and checksum only)</source>
        <translation>USB 通信をファイルに記録 (スキャンデータは長さとチェックサムのみ)</translation>
    </message>
    <message>
        <source>The record cannot be written to %1: %2</source>
        <translation>記録を %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Only a scanner on USB can be recorded: this one is reached over the network.</source>
        <translation>記録できるのは USB 接続のスキャナーだけです: このスキャナーはネットワーク経由で接続されています。</translation>
    </message>
    <message>
        <source>Make a service report</source>
        <translation>サービス レポートを作成</translation>
    </message>
    <message>
        <source>The service report cannot be written to %1: %2</source>
        <translation>サービス レポートを %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>The service report was written to %1 (%2 files).</source>
        <translation>サービス レポートを %1 に書き込みました (%2 ファイル)。</translation>
    </message>
</context>
<context>
    <name>CUpdateFileDlg</name>
    <message>
        <source>Update scanner firmware from file</source>
        <translation>ファイルからスキャナーのファームウェアを更新</translation>
    </message>
    <message>
        <source>......</source>
        <translation type="vanished">......</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Firmware file</source>
        <translation>ファームウェアファイル</translation>
    </message>
    <message>
        <source>Choose the firmware file</source>
        <translation>ファームウェアファイルを選択</translation>
    </message>
</context>
<context>
    <name>CUsbCheck</name>
    <message>
        <source>Rewind speed</source>
        <translation>逆送り速度</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
</context>
<context>
    <name>CUtilitiesDlg</name>
    <message>
        <source>User Interface</source>
        <translation>ユーザー インターフェイス</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>no scanner</source>
        <translation>スキャナーなし</translation>
    </message>
    <message>
        <source>Storing the power-save time</source>
        <translation type="vanished">省電力時間を保存しています</translation>
    </message>
    <message>
        <source>Error 101 - Scanner Coms failure</source>
        <translation>エラー 101 - スキャナーとの通信に失敗しました</translation>
    </message>
    <message>
        <source>Error 102 - Scanner Coms failure</source>
        <translation>エラー 102 - スキャナーとの通信に失敗しました</translation>
    </message>
    <message>
        <source>Firmware downloading</source>
        <translation>ファームウェアを転送中</translation>
    </message>
    <message>
        <source>Fimware downloading</source>
        <translation>ファームウェアを転送中</translation>
    </message>
    <message>
        <source>Do not power off</source>
        <translation>電源を切らないでください</translation>
    </message>
    <message>
        <source>Do not open the scanner</source>
        <translation>スキャナーを開けないでください</translation>
    </message>
    <message>
        <source>new firmware is available, autoinstall ?</source>
        <translation>新しいファームウェアがあります。自動インストールしますか?</translation>
    </message>
    <message>
        <source>Show the calibration report (black level and gain across the line)?</source>
        <translation type="vanished">キャリブレーション レポート (ライン全体の黒レベルとゲイン) を表示しますか?</translation>
    </message>
    <message>
        <source>Preparing the scanner</source>
        <translation>スキャナーを準備しています</translation>
    </message>
    <message>
        <source>Colour black, 600 dpi</source>
        <translation>カラー黒基準、600 dpi</translation>
    </message>
    <message>
        <source>Colour white, 600 dpi</source>
        <translation>カラー白基準、600 dpi</translation>
    </message>
    <message>
        <source>Grey black, 600 dpi</source>
        <translation>グレー黒基準、600 dpi</translation>
    </message>
    <message>
        <source>Grey white, 600 dpi</source>
        <translation>グレー白基準、600 dpi</translation>
    </message>
    <message>
        <source>Colour black, 1200 dpi</source>
        <translation>カラー黒基準、1200 dpi</translation>
    </message>
    <message>
        <source>Colour white, 1200 dpi</source>
        <translation>カラー白基準、1200 dpi</translation>
    </message>
    <message>
        <source>Grey black, 1200 dpi</source>
        <translation>グレー黒基準、1200 dpi</translation>
    </message>
    <message>
        <source>Grey white, 1200 dpi</source>
        <translation>グレー白基準、1200 dpi</translation>
    </message>
    <message>
        <source>Uploading correction tables</source>
        <translation>補正テーブルをアップロードしています</translation>
    </message>
    <message>
        <source>Scanner self-calibration</source>
        <translation>スキャナーの自己キャリブレーション</translation>
    </message>
    <message>
        <source>Recording the calibration state</source>
        <translation>キャリブレーション状態を記録しています</translation>
    </message>
    <message>
        <source>Automatic stitch</source>
        <translation>自動スティッチ</translation>
    </message>
    <message>
        <source>the received data could not be stored</source>
        <translation type="vanished">受信したデータを保存できませんでした</translation>
    </message>
    <message>
        <source>Downloading firmware</source>
        <translation>ファームウェアをダウンロードしています</translation>
    </message>
    <message>
        <source>The firmware could not be downloaded: </source>
        <translation>ファームウェアをダウンロードできませんでした: </translation>
    </message>
    <message>
        <source>Storing the settings block</source>
        <translation>設定ブロックを保存しています</translation>
    </message>
    <message>
        <source>Storing the calibration block</source>
        <translation>キャリブレーション ブロックを保存しています</translation>
    </message>
    <message>
        <source>firmware is downloaded over https only; settings.xml, section Web, ServerBase is </source>
        <translation>ファームウェアは https でのみダウンロードされます。settings.xml、Web セクション、ServerBase の値: </translation>
    </message>
    <message>
        <source>No check: the sheet is too short (at least 170 mm are needed)</source>
        <translation>確認なし: 用紙が短すぎます (170 mm 以上必要です)</translation>
    </message>
    <message>
        <source>No check: there is no sheet in the scanner</source>
        <translation>確認なし: スキャナーに用紙がありません</translation>
    </message>
    <message>
        <source>No check: the scanner aborted the scan</source>
        <translation>確認なし: スキャナーがスキャンを中止しました</translation>
    </message>
    <message>
        <source>No check: stopped</source>
        <translation>確認なし: 停止しました</translation>
    </message>
    <message>
        <source>No check: the scanner did not deliver the scan data</source>
        <translation>確認なし: スキャナーがスキャンデータを送りませんでした</translation>
    </message>
    <message>
        <source>Checking the calibration: grey scan</source>
        <translation>キャリブレーション確認中: グレースキャン</translation>
    </message>
    <message>
        <source>Checking the calibration: colour scan</source>
        <translation>キャリブレーション確認中: カラースキャン</translation>
    </message>
    <message>
        <source>Check the calibration now (scan the target again and measure it)?</source>
        <translation>今すぐキャリブレーションを確認しますか (ターゲットを再度スキャンして測定します)?</translation>
    </message>
    <message>
        <source>the scanner&apos;s firmware version could not be read</source>
        <translation>スキャナーのファームウェアバージョンを読み取れませんでした</translation>
    </message>
    <message>
        <source>the calibration block could not be read</source>
        <translation>キャリブレーションブロックを読み取れませんでした</translation>
    </message>
    <message>
        <source>a request to the scanner failed</source>
        <translation>スキャナーへの要求が失敗しました</translation>
    </message>
    <message>
        <source>a capture of the calibration target came back incomplete</source>
        <translation>キャリブレーションターゲットの取り込みが不完全でした</translation>
    </message>
    <message>
        <source>a capture of the calibration target was implausible (white not clearly above black in a camera)</source>
        <translation>キャリブレーションターゲットの取り込みが不自然でした (あるカメラで白が黒より明確に高くありません)</translation>
    </message>
    <message>
        <source>a block written to the scanner did not read back as it was sent</source>
        <translation>スキャナーに書き込んだブロックが送信したとおりに読み戻せませんでした</translation>
    </message>
    <message>
        <source>the scanner did not start its self-calibration</source>
        <translation>スキャナーがセルフキャリブレーションを開始しませんでした</translation>
    </message>
    <message>
        <source>the scanner stopped answering</source>
        <translation>スキャナーが応答しなくなりました</translation>
    </message>
    <message>
        <source>the scanner was still busy when the time limit ran out</source>
        <translation>制限時間を過ぎてもスキャナーはビジーのままでした</translation>
    </message>
    <message>
        <source>the calibration was stopped</source>
        <translation>キャリブレーションは停止されました</translation>
    </message>
    <message>
        <source>the calibration block was written, but the write could not be checked</source>
        <translation>キャリブレーションブロックは書き込まれましたが、書き込みを確認できませんでした</translation>
    </message>
    <message>
        <source>the calibration block could not be written: the scanner&apos;s calibration state is unknown</source>
        <translation>キャリブレーションブロックを書き込めませんでした: スキャナーのキャリブレーション状態は不明です</translation>
    </message>
    <message>
        <source>the scanner did not start its automatic stitch</source>
        <translation>スキャナーが自動スティッチを開始しませんでした</translation>
    </message>
    <message>
        <source>Waiting for the scanner</source>
        <translation>スキャナーを待っています</translation>
    </message>
    <message>
        <source>No check: the sheet is not the calibration target</source>
        <translation>確認なし: 用紙がキャリブレーション ターゲットではありません</translation>
    </message>
    <message>
        <source>The settings block read from the scanner is damaged (its checksum is wrong): run Diagnostics with autocorrection first</source>
        <translation>スキャナーから読み取った設定ブロックが破損しています (チェックサムが正しくありません): 先に自動補正付きの診断を実行してください</translation>
    </message>
    <message>
        <source>Failed - the block read back from the scanner is not the block sent</source>
        <translation>失敗 - スキャナーから読み戻したブロックが送信したブロックと一致しません</translation>
    </message>
    <message>
        <source>Settings block damaged (checksum wrong): values shown as read - run Diagnostics with autocorrection</source>
        <translation>設定ブロックが破損しています (チェックサムが正しくありません): 読み取ったままの値を表示しています - 自動補正付きの診断を実行してください</translation>
    </message>
    <message>
        <source>Calibration block damaged (checksum wrong): calibrate the scanner to repair it</source>
        <translation>キャリブレーション ブロックが破損しています (チェックサムが正しくありません): スキャナーをキャリブレーションして修復してください</translation>
    </message>
</context>
<context>
    <name>IntegerBox</name>
    <message>
        <source>Please enter an integer.</source>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>%1 から %2 までの整数を入力してください。</translation>
    </message>
</context>
<context>
    <name>SaneOptions</name>
    <message>
        <source>Scan mode</source>
        <translation>スキャン モード</translation>
    </message>
    <message>
        <source>Selects the scan mode (e.g., lineart, monochrome, or color).</source>
        <translation>スキャン モードを選択します (例: 線画、グレースケール、カラー)。</translation>
    </message>
    <message>
        <source>Scan resolution</source>
        <translation>スキャン解像度</translation>
    </message>
    <message>
        <source>Sets the resolution of the scanned image. 800, 1600 and 2400 dpi are enlarged from a 600-dpi scan, not scanned at that resolution.</source>
        <translation>スキャン画像の解像度を設定します。800、1600、2400 dpi は 600 dpi のスキャンから拡大したもので、その解像度でスキャンしたものではありません。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Request a preview-quality scan.</source>
        <translation>プレビュー品質のスキャンを要求します。</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>ジオメトリ</translation>
    </message>
    <message>
        <source>Top-left x</source>
        <translation>左上 x</translation>
    </message>
    <message>
        <source>Top-left x position of scan area.</source>
        <translation>スキャン範囲の左上の x 位置です。</translation>
    </message>
    <message>
        <source>Top-left y</source>
        <translation>左上 y</translation>
    </message>
    <message>
        <source>Top-left y position of scan area. The bottom edge (br-y, scanimage -y) gives exactly the area&apos;s lines, white below a sheet that ends earlier; with length detection on, the scan ends at the end of the sheet instead.</source>
        <translation>スキャン範囲の左上の y 位置。下端 (br-y、scanimage -y) は範囲の行をちょうど返し、それより早く終わる用紙の下は白になります。長さ検出をオンにすると、代わりに用紙の終わりでスキャンが終わります。</translation>
    </message>
    <message>
        <source>Bottom-right x</source>
        <translation>右下 x</translation>
    </message>
    <message>
        <source>Bottom-right x position of scan area.</source>
        <translation>スキャン範囲の右下の x 位置です。</translation>
    </message>
    <message>
        <source>Bottom-right y</source>
        <translation>右下 y</translation>
    </message>
    <message>
        <source>Bottom-right y position of scan area: the scan gives exactly the area&apos;s lines, white below a sheet that ends earlier. Not used with length detection on.</source>
        <translation>スキャン範囲の右下の y 位置: スキャンは範囲の行をちょうど返し、それより早く終わる用紙の下は白になります。長さ検出がオンのときは使われません。</translation>
    </message>
    <message>
        <source>Length detection</source>
        <translation>長さ検出</translation>
    </message>
    <message>
        <source>Scans from the top of the area to the end of the sheet, however long it is (up to 10 m); the number of lines is then known only at the end (scanimage&apos;s png, jpeg and pdf need it before: use pnm or tiff).</source>
        <translation>範囲の上端から用紙の終わりまで、長さに関係なく (最大 10 m) スキャンします。行数は終わるまでわかりません (scanimage の png、jpeg、pdf は事前に必要です: pnm か tiff を使ってください)。</translation>
    </message>
    <message>
        <source>Centre the area</source>
        <translation>範囲を中央に置く</translation>
    </message>
    <message>
        <source>Places the scan area&apos;s width (br-x minus tl-x) on the paper path&apos;s centre line, where a centred sheet lies; tl-x then only sets the width.</source>
        <translation>スキャン範囲の幅 (br-x − tl-x) を、中央に置いた用紙がある用紙経路の中心線上に置きます。tl-x は幅だけを決めます。</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Calibrate</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>Calibrates the scanner with the calibration target inserted, as the utility&apos;s Calibrate button does. Takes minutes (about 5; up to 10 when the scanner calibrates itself), during which the scanning program waits; each step goes to the backend&apos;s log (SANE_DEBUG_ORVIK=1).</source>
        <translation>キャリブレーション ターゲットを挿入した状態で、ユーティリティの [キャリブレーション] ボタンと同じようにスキャナーをキャリブレーションします。数分かかり (約 5 分、スキャナーが自身でキャリブレーションする場合は最大 10 分)、その間スキャン プログラムは待機します。各ステップはバックエンドのログに記録されます (SANE_DEBUG_ORVIK=1)。</translation>
    </message>
    <message>
        <source>Calibrated</source>
        <translation>キャリブレーション済み</translation>
    </message>
    <message>
        <source>Whether the scanner holds a complete calibration (its calibration record, as the last calibration left it).</source>
        <translation>スキャナーが完全なキャリブレーションを保持しているかどうか (前回のキャリブレーションが残したキャリブレーション記録)。</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About Orvik utility...</source>
        <translation>Orvik ユーティリティのバージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Rewind speed</source>
        <translation>逆送り速度</translation>
    </message>
    <message>
        <source>Error 13. Data corrupt</source>
        <translation>エラー 13。データが破損しています</translation>
    </message>
    <message>
        <source>Error 02. Scanner Error.  Firmware image update failed</source>
        <translation>エラー 02。スキャナー エラー。ファームウェア イメージの更新に失敗しました</translation>
    </message>
    <message>
        <source>Do not power off, open the scanner, or remove the USB cable during the following, it may take upto 2 minutes to complete, do you wish to continue ?</source>
        <translation>この後の処理中は、スキャナーの電源を切ったり、スキャナーを開けたり、USB ケーブルを抜いたりしないでください。完了まで最大 2 分かかることがあります。続行しますか?</translation>
    </message>
    <message>
        <source>No scanner - turn on scanner and restart or change communication settings and restart </source>
        <translation>スキャナーがありません - スキャナーの電源を入れて再起動するか、通信設定を変更して再起動してください </translation>
    </message>
    <message>
        <source>Orvik scanner not detected - turn on scanner and restart software</source>
        <translation>Orvik スキャナーが検出されません - スキャナーの電源を入れてソフトウェアを再起動してください</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Please power cycle scanner and restart software</source>
        <translation>スキャナーの電源を入れ直し、ソフトウェアを再起動してください</translation>
    </message>
    <message>
        <source>Manual Stitch</source>
        <translation>手動スティッチ</translation>
    </message>
    <message>
        <source>Firmware Installation</source>
        <translation>ファームウェアのインストール</translation>
    </message>
    <message>
        <source>Paper Staging</source>
        <translation>用紙待機位置</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>Diagnostics passed</source>
        <translation>診断に合格しました</translation>
    </message>
    <message>
        <source>Error code 101 - Do you want to run autocorrection ?</source>
        <translation>エラー コード 101 - 自動補正を実行しますか?</translation>
    </message>
    <message>
        <source>Diagnostics complete - please now run normalisation and auto stitch</source>
        <translation>診断が完了しました - 続けて正規化と自動スティッチを実行してください</translation>
    </message>
    <message>
        <source>Error 100 - USB read failure - please attached the scanner to a different USB port</source>
        <translation>エラー 100 - USB 読み取りエラー - スキャナーを別の USB ポートに接続してください</translation>
    </message>
    <message>
        <source>Failed - the write could not be checked: the scanner did not send the block back</source>
        <translation>失敗 - 書き込みを確認できませんでした: スキャナーがブロックを返しませんでした</translation>
    </message>
    <message>
        <source>Failed - the scanner&apos;s calibration state is unknown: run the calibration again</source>
        <translation>失敗 - スキャナーのキャリブレーション状態が不明です: キャリブレーションをもう一度実行してください</translation>
    </message>
    <message>
        <source>The scanner holds a mix of old and new firmware images - run the same installation again before the scanner is switched off</source>
        <translation>スキャナーに新旧のファームウェアイメージが混在しています - スキャナーの電源を切る前に同じインストールをもう一度実行してください</translation>
    </message>
    <message>
        <source>the scanner is in use by another program</source>
        <translation>スキャナーは別のプログラムで使用中です</translation>
    </message>
</context>
<context>
    <name>TargetPrompt</name>
    <message>
        <source>Insert Calibration target as shown</source>
        <translation>図のようにキャリブレーション ターゲットをセットしてください</translation>
    </message>
</context>
</TS>
