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
        <translation>受信したデータを保存できませんでした</translation>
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
        <source>The answer is longer than 4096 characters and is not taken.</source>
        <translation>回答が 4096 文字を超えているため、受け付けられません。</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>スキャン中</translation>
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
    <message>
        <source>the HTTP client could not be started</source>
        <translation>HTTP クライアントを起動できませんでした</translation>
    </message>
    <message>
        <source>the CA file %1: not a regular file</source>
        <translation>CA ファイル %1: 通常のファイルではありません</translation>
    </message>
    <message>
        <source>the CA file %1: longer than %2 bytes</source>
        <translation>CA ファイル %1: %2 バイトを超えています</translation>
    </message>
    <message>
        <source>the CA file %1: %2</source>
        <translation>CA ファイル %1: %2</translation>
    </message>
    <message>
        <source>stopped on request</source>
        <translation>要求により停止しました</translation>
    </message>
    <message>
        <source>the server announced %1 bytes, more than the %2 accepted</source>
        <translation>サーバーが %1 バイトを通知しました。受け付ける %2 バイトを超えています</translation>
    </message>
    <message>
        <source>the server&apos;s answer is not a cabinet</source>
        <translation>サーバーの応答はキャビネットファイルではありません</translation>
    </message>
    <message>
        <source>the server answered with status %1</source>
        <translation>サーバーがステータス %1 で応答しました</translation>
    </message>
    <message>
        <source>the cabinet is %1 bytes long, more than the %2 accepted</source>
        <translation>キャビネットファイルの長さは %1 バイトで、受け付ける %2 バイトを超えています</translation>
    </message>
    <message>
        <source>more data follows the end of the %1-byte cabinet</source>
        <translation>%1 バイトのキャビネットファイルの終わりの後にさらにデータが続いています</translation>
    </message>
    <message>
        <source>the cabinet ends after %1 of its %2 bytes</source>
        <translation>キャビネットファイルが %2 バイト中 %1 バイトで終わっています</translation>
    </message>
    <message>
        <source>no web server is set</source>
        <translation>Web サーバーが設定されていません</translation>
    </message>
    <message>
        <source>the published version text is not a version</source>
        <translation>公開されているバージョンテキストはバージョンではありません</translation>
    </message>
    <message>
        <source>the cabinet is longer than the %1 bytes accepted</source>
        <translation>キャビネットファイルが受け付ける %1 バイトを超えています</translation>
    </message>
    <message>
        <source>The factory password stored in the settings file %1 is damaged; set a new one.</source>
        <translation>設定ファイル %1 に保存されている工場用パスワードが壊れています。新しいパスワードを設定してください。</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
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
    <name>OrvikCli</name>
    <message>
        <source>show the scanner&apos;s settings and calibration blocks, or read any block raw</source>
        <translation>スキャナーの設定ブロックとキャリブレーションブロックを表示する、または任意のブロックをそのまま読む</translation>
    </message>
    <message>
        <source>the named fields of blocks 7 and 23</source>
        <translation>ブロック 7 と 23 の名前付きフィールド</translation>
    </message>
    <message>
        <source>the raw bytes of any block</source>
        <translation>任意のブロックの生のバイト</translation>
    </message>
    <message>
        <source>dump: finds the scanner as &apos;info&apos; does, reads its settings block (block 7) and its
calibration block (block 23) and prints their named fields: power save, the four
stitch sets, motor speed, paper end and paper stage, load delay, settings version,
the calibration state words and the rewind speed, each block with its checksum
verdict. A block whose checksum is wrong is also reported as the utility always
does (a message and a line in the activity log). Writes nothing to the scanner.

read: reads LENGTH bytes (1 to 10485760) of block ID as the scanner keeps it
(commands 112 and 150) and writes the raw bytes to FILE (-o or --output), or to
standard output when that is not a terminal; messages then go to standard error. A
block shorter than LENGTH comes back whole, with a note of its size. Block ids: 3
and 4 the 600-dpi correction tables, 7 settings, 10 and 11 the tone tables, 12 and
13 the 1200-dpi correction tables, 23 calibration. Id 1 is refused: for the read
command it selects image data. Writes nothing to the scanner.
</source>
        <translation type="vanished">dump: &apos;info&apos; と同じようにスキャナーを探し、設定ブロック（ブロック 7）と
キャリブレーションブロック（ブロック 23）を読み、その名前付きフィールドを表示
します: 省電力、4 組のスティッチ値、モーター速度、用紙終端と用紙位置、給紙遅延、
設定バージョン、キャリブレーション状態ワード、巻き戻し速度。各ブロックには
チェックサムの判定が付きます。チェックサムが正しくないブロックは、本プログラムが
常にそうするように報告もされます（メッセージと活動ログの 1 行）。スキャナーには
何も書き込みません。

read: スキャナーが保持しているとおりにブロック ID の LENGTH バイト（1 から
10485760）を読み（コマンド 112 と 150）、生のバイトを FILE（-o または
--output）に、または標準出力が端末でなければ標準出力に書きます。そのとき
メッセージは標準エラーに出ます。LENGTH より短いブロックは、サイズの注記付きで
そのまま返ります。ブロック ID: 3 と 4 は 600 dpi 補正テーブル、7 は設定、10 と
11 はトーンテーブル、12 と 13 は 1200 dpi 補正テーブル、23 はキャリブレーション。
ID 1 は拒否されます: 読み取りコマンドでは画像データを選ぶためです。スキャナーには
何も書き込みません。
</translation>
    </message>
    <message>
        <source>the block id must be a number from 0 to 2147483647</source>
        <translation>ブロック ID は 0 から 2147483647 までの数でなければなりません</translation>
    </message>
    <message>
        <source>the length must be a number of bytes from 1 to %1</source>
        <translation>長さは 1 から %1 までのバイト数でなければなりません</translation>
    </message>
    <message>
        <source>block id 1 cannot be read: for the read command (150) id 1 selects the image data of a scan, not a stored block</source>
        <translation>ブロック 1 は読めません: 読み取りコマンド（150）では ID 1 は保存されたブロックではなくスキャンの画像データを選びます</translation>
    </message>
    <message>
        <source>calibrate the scanner (the Calibrate button), optionally with a report</source>
        <translation>スキャナーをキャリブレーションする（キャリブレーションボタン）、必要ならレポート付き</translation>
    </message>
    <message>
        <source>Runs the Calibrate button&apos;s sequence. First asks &quot;Insert Calibration target as
shown&quot; as a y/N question (--yes answers it). Scanners with firmware before 1.07 are
calibrated by the utility: black and white captures at 600 and 1200 dpi, correction
tables computed and uploaded, about four minutes of fixed waits plus the transfers;
later firmware calibrates itself while the utility waits. On a terminal a progress
bar shows the step that runs; otherwise each step is one plain line. Ends with
&quot;Complete&quot; or &quot;Failed&quot;.

--report DIR  after a complete calibration by the utility, writes into DIR (made when
              missing) per resolution calibration-600dpi.csv / -1200dpi.csv (one
              row per pixel: camera, every black and gain word, clipped averages)
              and calibration-600dpi.svg / -1200dpi.svg (black level and gain across
              the line, camera by camera), and summary.txt: per camera the pixels
              whose gain ended at 4095 or whose average clipped. After &quot;Failed&quot;
              no report is written; a line says so and why.

Exit status 0 only for &quot;Complete&quot;; 1 for &quot;Failed&quot;, a cancelled prompt, a refused
scanner or a report that could not be written; 2 for a wrong command line.
</source>
        <translation type="vanished">キャリブレーションボタンの手順を実行します。最初に &quot;Insert Calibration target
as shown&quot; を「はい/いいえ」の質問として尋ねます（--yes で回答）。ファームウェアが
1.07 より前のスキャナーは本プログラムがキャリブレーションします: 600 dpi と
1200 dpi での黒と白の取り込み、補正テーブルの計算と転送、約 4 分の固定待ち時間と
転送時間です。それ以降のファームウェアは、本プログラムが待つ間に自分で
キャリブレーションします。端末では進行バーが実行中の手順を示し、そうでなければ
各手順は 1 行の文字です。「完了」または「失敗」で終わります。

--report DIR  本プログラムによるキャリブレーションが完了した後、DIR（なければ
              作成）に解像度ごとの calibration-600dpi.csv / -1200dpi.csv
              （画素ごとに 1 行: カメラ、各黒レベルとゲインのワード、飽和した
              平均値）と calibration-600dpi.svg / -1200dpi.svg（ライン方向の
              黒レベルとゲイン、カメラごと）、そして summary.txt（カメラごとに
              ゲインが 4095 で止まった画素や平均値が飽和した画素）を書きます。
              「失敗」の後はレポートを書かず、その旨と理由を 1 行で示します。

終了ステータスは「完了」のときだけ 0、「失敗」、取り消された質問、拒否された
スキャナー、書けなかったレポートでは 1、誤ったコマンドラインでは 2 です。
</translation>
    </message>
    <message>
        <source>camera means (levels)</source>
        <translation>カメラ平均値（レベル）</translation>
    </message>
    <message>
        <source>camera %1</source>
        <translation>カメラ %1</translation>
    </message>
    <message>
        <source>scan the target again and measure how evenly the calibration came out</source>
        <translation>ターゲットを再スキャンし、キャリブレーションの均一さを測定する</translation>
    </message>
    <message>
        <source>Asks &quot;Insert Calibration target as shown&quot; as a y/N question (--yes answers it); the
calibration target or a plain white sheet of at least 170 mm will do. Then scans it
at 600 dpi across the whole sensor line, in grey and then in colour, with a progress
bar on a terminal, and measures 100 mm of the sheet after its first 60 mm: per
camera and channel the mean level, the spread of the camera means, the step at each
of the four camera seams (16 columns either side) and the defective columns (more
than 12 levels from the median of their 8 neighbours either side). Ends with &quot;Pass&quot;
or &quot;Fail&quot; and the figures: pass when the spread is at most 4 levels, every seam
step at most 3 and no column defective.

--report DIR  writes into DIR (made when missing) calibration-check.csv (one row per
              column: its position, camera, grey, red, green and blue level, whether
              defective) and calibration-check.svg (the profile across the line with
              the camera boundaries and the defective columns marked).

Exit status 0 for &quot;Pass&quot;; 1 for &quot;Fail&quot;, and also for a cancelled prompt, a refused
scanner, a scan that failed (no verdict then: no JSON object, the reason on standard
error) or a report that could not be written; 2 for a wrong command line.
</source>
        <translation type="vanished">&quot;Insert Calibration target as shown&quot; を「はい/いいえ」の質問として尋ねます
（--yes で回答）。キャリブレーションターゲット、または長さ 170 mm 以上の白い
無地の用紙で構いません。続いてセンサーライン全体を 600 dpi で、まずグレー、次に
カラーでスキャンし（端末では進行バー付き）、用紙の最初の 60 mm の後の 100 mm を
測定します: カメラとチャンネルごとの平均レベル、カメラ平均値のばらつき、4 つの
カメラ継ぎ目それぞれの段差（両側 16 列）、欠陥列（両側 8 列ずつの近傍の中央値から
12 レベルを超えて離れた列）。「合格」または「不合格」と数値で終わります: ばらつき
が 4 レベル以下、各継ぎ目の段差が 3 以下、欠陥列がなければ合格です。

--report DIR  DIR（なければ作成）に calibration-check.csv（列ごとに 1 行:
              位置、カメラ、グレー・赤・緑・青のレベル、欠陥かどうか）と
              calibration-check.svg（カメラの境界と欠陥列を示したライン方向の
              プロファイル）を書きます。

終了ステータスは「合格」で 0、「不合格」で 1、取り消された質問、拒否された
スキャナー、失敗したスキャン（このとき判定なし: JSON オブジェクトなし、理由は
標準エラー）、書けなかったレポートでも 1、誤ったコマンドラインでは 2 です。
</translation>
    </message>
    <message>
        <source>print the block and image checksums of files</source>
        <translation>ファイルのブロックチェックサムと画像チェックサムを表示する</translation>
    </message>
    <message>
        <source>Prints, for each file, its block and image checksums as they stand in a payload (most
significant byte first) and whether the file ends in a valid block checksum, as a
settings block read from the scanner must. Needs no scanner.

A file that cannot be read (a folder, a device, a pipe, one larger than 10485760
bytes) gets a line on standard error; the others are still printed, and the exit
status is then 1.
</source>
        <translation>ファイルごとに、ペイロード内と同じ形（最上位バイトが先）でブロックチェックサムと
画像チェックサムを表示し、スキャナーから読んだ設定ブロックがそうであるべきように、
ファイルが有効なブロックチェックサムで終わるかどうかを示します。スキャナーは
不要です。

読めないファイル（フォルダー、デバイス、パイプ、10485760 バイトを超えるもの）には
標準エラーに 1 行が出ます。他のファイルはそれでも表示され、終了ステータスは 1 に
なります。
</translation>
    </message>
    <message>
        <source>%1 takes nothing after it</source>
        <translation>%1 の後には何も指定できません</translation>
    </message>
    <message>
        <source>%1 takes the shell: %2</source>
        <translation>%1 にはシェルを指定します: %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>give a command</source>
        <translation>コマンドを指定してください</translation>
    </message>
    <message>
        <source>%1 takes one command, not &apos;%2&apos;</source>
        <translation>%1 が受け付けるコマンドは 1 つです（&apos;%2&apos; は不要）</translation>
    </message>
    <message>
        <source>no command %1</source>
        <translation>コマンド %1 はありません</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more information.</source>
        <translation>詳しくは &apos;%1&apos; を実行してください。</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <translation>%1 は %2 でなければなりません（&apos;%3&apos; ではなく）</translation>
    </message>
    <message>
        <source>%1 must be a whole number %2, not &apos;%3&apos;</source>
        <translation>%1 は%2の整数でなければなりません（&apos;%3&apos; ではなく）</translation>
    </message>
    <message>
        <source>%1 must be a whole number from -2147483648 to 2147483647, not &apos;%2&apos;</source>
        <translation>%1 は -2147483648 から 2147483647 までの整数でなければなりません（&apos;%2&apos; ではなく）</translation>
    </message>
    <message>
        <source>give one of %1</source>
        <translation>次のいずれかを指定してください: %1</translation>
    </message>
    <message>
        <source>no subcommand %1 (there are %2)</source>
        <translation>サブコマンド %1 はありません（あるのは %2）</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 が 2 回指定されています</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値を取りません</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 には %2 が必要です</translation>
    </message>
    <message>
        <source>%1 is missing</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>予期しない引数 %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>%1 がありません</translation>
    </message>
    <message>
        <source>%1 must not be empty</source>
        <translation>%1 は空にできません</translation>
    </message>
    <message>
        <source>Subcommands:</source>
        <translation>サブコマンド:</translation>
    </message>
    <message>
        <source>Asks for the factory password first (not shown while typed); --password-stdin reads it
from the first line of standard input instead. A wrong password changes nothing and
exits with status 1.
</source>
        <translation>最初に工場用パスワードを尋ねます（入力中は表示されません）。--password-stdin を
付けると、代わりに標準入力の最初の行から読みます。パスワードが違えば何も変更せず、
ステータス 1 で終了します。
</translation>
    </message>
    <message>
        <source>--json prints the result as one JSON object on standard output instead (its keys are
listed in the user&apos;s manual); messages and questions then go to standard error. A command
that fails before it has a result prints no object and exits with its usual status.
</source>
        <translation>--json を付けると、結果を 1 つの JSON オブジェクトとして標準出力に出します
（キーはマニュアルに一覧があります）。そのときメッセージと質問は標準エラーに出ます。
結果を得る前に失敗したコマンドはオブジェクトを出さず、通常のステータスで終了します。
</translation>
    </message>
    <message>
        <source>Reads the scanner&apos;s settings block and checks every value against its accepted range,
as the diagnostics page does, naming each value out of range. When the settings
version is unusable or a value is out of range it asks whether to run the
autocorrection (--yes answers Yes). The autocorrection rewrites the block with
repaired values: every stitch value %1, power save %2 minutes, load delay %3 ms, and
motor speed, paper end and paper stage reset only when out of range; afterwards run
the calibration and &apos;stitch auto&apos;. With --autocorrect the autocorrection runs at once,
without the check.

Exit status 0 when every value passed or the block read back after the
autocorrection is the block written; 1 otherwise (also when the settings block
could not be read whole: nothing is written then).
</source>
        <translation type="vanished">スキャナーの設定ブロックを読み、診断ページと同じように各値を許容範囲と照らし、
範囲外の値をそれぞれ示します。設定バージョンが使えないか範囲外の値があれば、
自動修正を実行するか尋ねます（--yes は「はい」と回答）。自動修正はブロックを修復
した値で書き直します: 各スティッチ値 %1、省電力 %2 分、給紙遅延 %3 ms。モーター
速度、用紙終端、用紙位置は範囲外のときだけ戻します。その後、キャリブレーションと
&apos;stitch auto&apos; を実行してください。--autocorrect を付けると、確認なしで直ちに
自動修正を実行します。

終了ステータスは、すべての値が合格したか、自動修正後に読み戻したブロックが書いた
ブロックと同じなら 0、そうでなければ 1 です（設定ブロックを完全に読めなかった
ときも 1: そのときは何も書きません）。
</translation>
    </message>
    <message>
        <source>check the scanner&apos;s stored settings and offer autocorrection</source>
        <translation>スキャナーに保存された設定を確認し、自動修正を提案する</translation>
    </message>
    <message>
        <source>install scanner firmware from a cabinet file or the maker&apos;s web server</source>
        <translation>キャビネットファイルまたはメーカーの Web サーバーからスキャナーのファームウェアをインストールする</translation>
    </message>
    <message>
        <source>install scanner firmware from a firmware cabinet on disk</source>
        <translation>ディスク上のファームウェアキャビネットからスキャナーのファームウェアをインストールする</translation>
    </message>
    <message>
        <source>show the firmware the maker&apos;s web server publishes and the scanner&apos;s</source>
        <translation>メーカーの Web サーバーが公開しているファームウェアとスキャナーのファームウェアを表示する</translation>
    </message>
    <message>
        <source>download and install newer firmware from the maker&apos;s web server</source>
        <translation>メーカーの Web サーバーから新しいファームウェアをダウンロードしてインストールする</translation>
    </message>
    <message>
        <source>install: finds the scanner as &apos;info&apos; does, asks the firmware warning (message 105)
as a y/N question (--yes answers it), then checks the cabinet&apos;s descriptor and both
images with the file checksum and writes them as blocks 1 and 2, waiting 40 s after
the first and 30 s after the second (do not power off or unplug the scanner
meanwhile). It ends with the message the utility shows: &quot;Please power cycle scanner
and restart software&quot; when done, &quot;Error 13. Data corrupt&quot; for a cabinet that is
missing, damaged or incomplete (nothing is sent then), &quot;Error 02. Scanner Error. 
 Firmware image update failed&quot; for an image that does not match its descriptor or
a transfer the scanner refused. A cabinet set that spans several files is read from
its first file only.
Exit status: 0 installed, 1 not installed (declined, refused or failed), 2 usage.

check: asks the maker&apos;s web server (settings.xml, section Web, ServerBase) which
scanner firmware it publishes, and prints that version and the scanner&apos;s. Exit
status: 0 up to date, 100 newer firmware is published, 1 when either version cannot
be had (no server set, the server unreachable, the scanner refused).

update: checks as &apos;check&apos; does; when newer firmware is published, asks &quot;new firmware
is available, autoinstall ?&quot; (--yes answers it), downloads the published cabinet with
a progress bar of the bytes received and installs it as the desktop utility does (the
installer asks its own warning first). Exit status: 0 up to date or installed, 1
otherwise.
</source>
        <translation>install: &apos;info&apos; と同じようにスキャナーを探し、ファームウェアの警告（メッセージ
105）を「はい/いいえ」の質問として尋ね（--yes で回答）、キャビネットの記述子と
2 つのイメージをファイルチェックサムで確認してから、ブロック 1 と 2 として書き
込みます。1 つ目の後に 40 秒、2 つ目の後に 30 秒待ちます（その間スキャナーの電源を
切ったり抜いたりしないでください）。本プログラムが示すメッセージで終わります:
完了時は &quot;Please power cycle scanner and restart software&quot;、キャビネットがない、
壊れている、不完全なときは &quot;Error 13. Data corrupt&quot;（そのときは何も送りません）、
イメージが記述子と一致しないかスキャナーが転送を拒否したときは &quot;Error 02.
Scanner Error. Firmware image update failed&quot; です。複数ファイルにまたがる
キャビネットセットは最初のファイルだけを読みます。
終了ステータス: 0 インストール済み、1 未インストール（辞退、拒否、失敗）、
2 使い方の誤り。

check: メーカーの Web サーバー（settings.xml の Web セクション、ServerBase）に
公開中のスキャナーファームウェアを尋ね、そのバージョンとスキャナーのバージョンを
表示します。終了ステータス: 0 最新、100 新しいファームウェアが公開されている、
1 どちらかのバージョンが得られない（サーバー未設定、サーバーに届かない、
スキャナーが拒否された）。

update: &apos;check&apos; と同じように確認し、新しいファームウェアが公開されていれば &quot;new
firmware is available, autoinstall ?&quot; と尋ね（--yes で回答）、受信バイトの進行
バー付きで公開キャビネットをダウンロードし、デスクトップ版と同じようにインストール
します（インストーラーは最初に自身の警告を尋ねます）。終了ステータス: 0 最新または
インストール済み、それ以外は 1。
</translation>
    </message>
    <message>
        <source>find the scanner and show its model, firmware and the utility version</source>
        <translation>スキャナーを探し、モデル、ファームウェア、本プログラムのバージョンを表示する</translation>
    </message>
    <message>
        <source>Looks for the scanner over every transport (Ethernet first when the connection
settings select it), refuses a model the utility does not support, reads the
scanner&apos;s settings and calibration blocks, and prints the scanner model, the
scanner firmware, the utility version and the power save time. When the scanner is
missing, unsupported or its calibration block cannot be read, prints the refusal
and exits with status 1.
</source>
        <translation type="vanished">すべての伝送路でスキャナーを探し（接続設定が Ethernet を選んでいればまず
Ethernet）、本プログラムが対応していないモデルは拒否し、スキャナーの設定ブロックと
キャリブレーションブロックを読んで、スキャナーモデル、スキャナーファームウェア、
本プログラムのバージョン、省電力時間を表示します。スキャナーがない、対応して
いない、またはキャリブレーションブロックを読めないときは、拒否を表示して
ステータス 1 で終了します。
</translation>
    </message>
    <message>
        <source>set the password of the factory settings sheet</source>
        <translation>工場設定シートのパスワードを設定する</translation>
    </message>
    <message>
        <source>Asks for a new factory password twice (not shown while typed) and stores it for the
dialog application&apos;s password box: 1 to 31 characters, no control characters. Only a
salted hash is kept, in settings.xml (section Factory_Interface, PasswordHash); remove
that value to go back to the delivered password. Needs no scanner.
</source>
        <translation>新しい工場用パスワードを 2 回尋ね（入力中は表示されません）、デスクトップ版の
パスワード欄用に保存します: 1 から 31 文字、制御文字なし。保存されるのはソルト付き
ハッシュだけで、settings.xml（Factory_Interface セクション、PasswordHash）に
あります。出荷時のパスワードに戻すにはこの値を削除してください。スキャナーは
不要です。
</translation>
    </message>
    <message>
        <source>Service operations on an Orvik scanner from a terminal.</source>
        <translation>端末から Orvik スキャナーの保守操作を行います。</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>コマンド:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>  --simulate[=PROFILE]  talk to the built-in virtual scanner instead of a real one;
                        PROFILE is the profile text of ORVIK_VIRTUAL_SCANNER, for
                        example model=52,firmware=1.07 (empty: the default scanner)
  --yes, -y             answer Yes to every question (and OK to the target prompt);
                        without it questions are read from standard input, and
                        no input counts as No
  --verbose             also show the USB component&apos;s device lines (path, speed,
                        endpoints) on standard error; they are always in its trace
  --help, -h            show this text; &apos;orvik-cli help COMMAND&apos; shows a command&apos;s
  --version             show the utility version
  --completion bash     print the bash completion script of the commands and options
</source>
        <translation type="vanished">  --simulate[=PROFILE]  実機の代わりに内蔵の仮想スキャナーと通信する。PROFILE は
                        ORVIK_VIRTUAL_SCANNER のプロファイル文字列（例:
                        model=52,firmware=1.07、空なら既定のスキャナー）
  --yes, -y             すべての質問に「はい」と答える（ターゲットの案内には
                        OK）。付けなければ質問の答えは標準入力から読み、入力が
                        なければ「いいえ」とみなす
  --verbose             USB コンポーネントのデバイス行（パス、速度、エンド
                        ポイント）も標準エラーに表示する（トレースには常に記録）
  --help, -h            この説明を表示する。&apos;orvik-cli help COMMAND&apos; でコマンドの
                        説明を表示
  --version             本プログラムのバージョンを表示する
  --completion bash     コマンドとオプションの bash 補完スクリプトを出力する
</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT) or SIGTERM stops a calibration or a firmware installation at its next
safe point, with the outcome of a failed run; the program then exits with status 130
or 143. A second one ends the program at once. At a question or the password prompt
the first one ends it at once, as a No, with the terminal as it was. Output that
cannot be written (a full disk, a closed pipe) makes the exit status 1.
</source>
        <translation type="vanished">Ctrl-C（SIGINT）または SIGTERM は、キャリブレーションやファームウェアの
インストールを次の安全な時点で止め、失敗した実行と同じ結果になります。その後
プログラムはステータス 130 または 143 で終了します。2 回目で直ちに終了します。
質問やパスワード入力の途中では 1 回目で直ちに終了し、「いいえ」と同じ扱いで、
端末は元のままです。書き込めない出力（ディスクがいっぱい、パイプが閉じた）は
終了ステータスを 1 にします。
</translation>
    </message>
    <message>
        <source>scan a page to a PNG, PNM or TIFF file</source>
        <translation>1 ページを PNG、PNM、TIFF ファイルにスキャンする</translation>
    </message>
    <message>
        <source>Scans the page in the scanner to FILE, through the same scan path as the SANE
backend. FILE ends in .png, .pnm (.ppm, .pgm, .pbm) or .tif/.tiff, which chooses the
format; it is written only once the page is whole. On a terminal a progress bar
counts the lines received against the most the area can hold (the page may end
before).
FILE is checked before the scan starts (its folder, what stands there, a TIFF&apos;s
4 GiB). A file replaced keeps its mode and owner. A stop (Ctrl+C) while the image is
written ends before FILE is put in place: the old FILE stays, no temporary file is
left.

--mode        color (default), gray or lineart (1 bit, black below half grey)
--resolution  dots per inch (default 300), one the scanner offers: 100 to 600 and
              1200 natively, 800, 1600 and 2400 enlarged from 600
--area        X,Y,W,H in mm from the scanner&apos;s origin (default: the whole width and
              279.4 mm down)
--output, -o  the image file (required)

Exit status 0 for a whole page; 1 for no scanner, no paper, a jam, a failed transfer
or a file that could not be written; 2 for a wrong command line; 130 when stopped by
Ctrl-C (SIGINT), 143 by SIGTERM.
</source>
        <translation>スキャナー内のページを、SANE バックエンドと同じスキャン経路で FILE にスキャン
します。FILE の拡張子 .png、.pnm（.ppm、.pgm、.pbm）、.tif/.tiff で形式が
決まり、ページがすべて揃ってから書き込まれます。端末では進行バーが、受信した行数を
範囲に収まる最大行数と比べて数えます（ページはそれより早く終わることがあります）。
FILE はスキャン開始前に確認されます（フォルダー、そこにあるもの、TIFF の
4 GiB）。置き換えたファイルはモードと所有者を保ちます。画像の書き込み中に止める
（Ctrl+C）と、FILE が置かれる前に終わります: 古い FILE は残り、一時ファイルは
残りません。

--mode        color（既定）、gray、lineart（1 ビット、灰色の半分未満が黒）
--resolution  1 インチあたりのドット数（既定 300）、スキャナーが提供するもの:
              100 から 600 と 1200 はネイティブ、800、1600、2400 は 600 から拡大
--area        X,Y,W,H をスキャナーの原点からの mm で（既定: 全幅、下へ 279.4 mm）
--output, -o  画像ファイル（必須）

終了ステータスは、ページ全体で 0、スキャナーなし、用紙なし、紙詰まり、転送失敗、
書けなかったファイルで 1、誤ったコマンドラインで 2、Ctrl-C（SIGINT）で止めたら
130、SIGTERM なら 143 です。
</translation>
    </message>
    <message>
        <source>Paper stage</source>
        <translation>用紙位置</translation>
    </message>
    <message>
        <source>Paper end</source>
        <translation>用紙終端</translation>
    </message>
    <message>
        <source>Stores N as the motor speed and sends the settings block, as &quot;Set Motor Speed&quot; of
the &quot;Manual Stitch&quot; page does. No limit is applied (the diagnostics accept %1 to
%2). Belongs to the factory interface.
</source>
        <translation>N をモーター速度として保存し、&quot;Manual Stitch&quot; ページの &quot;Set Motor Speed&quot; と同じ
ように設定ブロックを送ります。制限はかかりません（診断は %1 から %2 を受け付け
ます）。工場用インターフェースに属します。
</translation>
    </message>
    <message>
        <source>Stores MS (%1 to %2 milliseconds) as the load delay and sends the settings block,
as &quot;Set Load Delay&quot; of the &quot;Manual Stitch&quot; page does. A value outside the range is
refused with nothing sent (exit status 1). Belongs to the factory interface.
</source>
        <translation>MS（%1 から %2 ミリ秒）を給紙遅延として保存し、&quot;Manual Stitch&quot; ページの &quot;Set
Load Delay&quot; と同じように設定ブロックを送ります。範囲外の値は拒否され、何も送り
ません（終了ステータス 1）。工場用インターフェースに属します。
</translation>
    </message>
    <message>
        <source>Stores N as the paper stage or the paper end value and sends the settings block, as
&quot;Set paper stage&quot; and &quot;Set paper end&quot; of the &quot;Paper Staging&quot; page do. No limit is
applied (the diagnostics accept a paper stage of %1 to %2 and a paper end of %3
to %4). Belongs to the factory interface.
</source>
        <translation>N を用紙位置または用紙終端の値として保存し、&quot;Paper Staging&quot; ページの &quot;Set paper
stage&quot; と &quot;Set paper end&quot; と同じように設定ブロックを送ります。制限はかかりません
（診断は用紙位置 %1 から %2、用紙終端 %3 から %4 を受け付けます）。工場用
インターフェースに属します。
</translation>
    </message>
    <message>
        <source>Writes the power save time as the main window&apos;s Apply does: the accepted range is %1 to
%2 minutes; a number outside it is reported and written as Apply writes it (above %2
becomes %2, below %1 keeps the stored time), and power save is switched on in every
case. The whole settings block is sent, with the other values as the scanner holds
them. When the settings block did not arrive whole (a failed, short or corrupted
read), nothing is written and the exit status is 1.
</source>
        <translation>メインウィンドウの「適用」と同じように省電力時間を書きます: 許容範囲は %1 から
%2 分です。範囲外の数は報告され、「適用」と同じように書かれます（%2 を超えると
%2、%1 未満なら保存済みの時間のまま）。省電力はどの場合でもオンになります。設定
ブロック全体を、他の値はスキャナーが保持しているままで送ります。設定ブロックが
完全に届かなかったとき（読み取りの失敗、不足、破損）は何も書かず、終了ステータス
は 1 です。
</translation>
    </message>
    <message>
        <source>of milliseconds from %1 to %2</source>
        <translation>（%1 から %2 ミリ秒）</translation>
    </message>
    <message>
        <source>of minutes from %1 to %2 (a larger number sets %2, a smaller one keeps the stored time)</source>
        <translation>（%1 から %2 分。大きい数は %2 に、小さい数は保存済みの時間のまま）</translation>
    </message>
    <message>
        <source>set the scanner&apos;s motor speed</source>
        <translation>スキャナーのモーター速度を設定する</translation>
    </message>
    <message>
        <source>set the scanner&apos;s load delay in milliseconds</source>
        <translation>スキャナーの給紙遅延をミリ秒で設定する</translation>
    </message>
    <message>
        <source>set the paper stage or the paper end value</source>
        <translation>用紙位置または用紙終端の値を設定する</translation>
    </message>
    <message>
        <source>set the rewind speed (slow or fast)</source>
        <translation>巻き戻し速度を設定する（slow または fast）</translation>
    </message>
    <message>
        <source>Sets the rewind speed in the scanner&apos;s calibration block (1 slow, 3 fast) and sends
the block, as the &quot;Rewind speed&quot; page does; the block is sent also when the speed was
already the one chosen.
</source>
        <translation>スキャナーのキャリブレーションブロックに巻き戻し速度（1 低速、3 高速）を設定し、
&quot;Rewind speed&quot; ページと同じようにブロックを送ります。速度がすでに選んだもので
あってもブロックは送られます。
</translation>
    </message>
    <message>
        <source>set the scanner&apos;s power save time in minutes (the main window&apos;s Apply)</source>
        <translation>スキャナーの省電力時間を分で設定する（メインウィンドウの「適用」）</translation>
    </message>
    <message>
        <source>show   prints both stitch sets (600 and 1200 dpi, five Right/Left and five Front/Back
       values each), the motor speed and the load delay.
set    stores the five values of each group given into the set of the resolution
       (600 dpi when --dpi is left out) and sends the settings block, as &quot;Set Stitch&quot;
       does. A value is taken only when below the limit of its set: Right/Left %1 at
       600 dpi and %2 at 1200 dpi, Front/Back %3 and %4; values at or above it are
       reported as not taken and the exit status is 1, the others are still sent.
auto   asks for the calibration target (Enter; --yes answers it) and runs the
       scanner&apos;s automatic stitch routine, waiting while the scanner is busy, at most
       the time set under Scanner/RoutineTimeLimitSeconds in settings.xml, then
       reads back the settings block with the new stitch values. Prints &quot;Complete&quot;
       (status 0), or &quot;Failed&quot; (status 1) when the scanner stopped answering,
       stayed busy too long or the block could not be read back.

show and set belong to the factory interface.
</source>
        <translation type="vanished">show   両方のスティッチセット（600 と 1200 dpi、それぞれ右/左 5 値と前/後
       5 値）、モーター速度、給紙遅延を表示します。
set    指定した各グループの 5 値をその解像度のセット（--dpi がなければ
       600 dpi）に保存し、&quot;Set Stitch&quot; と同じように設定ブロックを送ります。
       値はそのセットの上限未満のときだけ採用されます: 右/左は 600 dpi で %1、
       1200 dpi で %2、前/後は %3 と %4。上限以上の値は採用されなかったと
       報告され終了ステータスは 1 ですが、他の値は送られます。
auto   キャリブレーションターゲットを求め（Enter。--yes で回答）、スキャナーの
       自動スティッチ処理を実行し、スキャナーが処理中の間、最大で settings.xml の
       Scanner/RoutineTimeLimitSeconds の時間だけ待ってから、新しいスティッチ値の
       入った設定ブロックを読み戻します。「完了」（ステータス 0）、または
       スキャナーが応答しなくなった、処理中が長すぎた、ブロックを読み戻せな
       かったときは「失敗」（ステータス 1）を表示します。

show と set は工場用インターフェースに属します。
</translation>
    </message>
    <message>
        <source>show or set the stitch values, or run the automatic stitch</source>
        <translation>スティッチ値を表示または設定する、または自動スティッチを実行する</translation>
    </message>
    <message>
        <source>print both stitch sets, the motor speed and the load delay</source>
        <translation>両方のスティッチセット、モーター速度、給紙遅延を表示する</translation>
    </message>
    <message>
        <source>store stitch values and send the settings block</source>
        <translation>スティッチ値を保存して設定ブロックを送る</translation>
    </message>
    <message>
        <source>run the scanner&apos;s automatic stitch</source>
        <translation>スキャナーの自動スティッチを実行する</translation>
    </message>
    <message>
        <source>give --right-left or --front-back, each as five integers separated by commas</source>
        <translation>--right-left または --front-back を、それぞれカンマ区切りの 5 つの整数で指定してください</translation>
    </message>
    <message>
        <source>use the scanner with these USB ids (from lsusb)</source>
        <translation>これらの USB ID のスキャナーを使う（lsusb から）</translation>
    </message>
    <message>
        <source>Makes the utilities look for the scanner with USB vendor id VID and product id PID
(hexadecimal, as lsusb shows them: &apos;Bus 001 Device 005: ID VID:PID ...&apos;). The ids go
into your settings file ($XDG_CONFIG_HOME/orvik/usb.conf, ~/.config/orvik/usb.conf by
default); its other lines and comments stay as they are. The environment variables
ORVIK_USB_VID and ORVIK_USB_PID still override it. Then writes the udev rule that
lets you open the scanner without root beside it (70-orvik-scanner.rules), and
prints the rule and the commands that install it (the rule the package installs
names placeholder ids and is inactive).
</source>
        <translation>各プログラムが USB ベンダー ID が VID、製品 ID が PID のスキャナーを探すように
します（16 進数、lsusb の表示どおり: &apos;Bus 001 Device 005: ID VID:PID ...&apos;）。
ID は設定ファイル（$XDG_CONFIG_HOME/orvik/usb.conf、既定では
~/.config/orvik/usb.conf）に書かれ、他の行やコメントはそのまま残ります。環境変数
ORVIK_USB_VID と ORVIK_USB_PID は引き続き優先されます。続いて、root なしで
スキャナーを開ける udev ルールをその隣に書き（70-orvik-scanner.rules）、ルールと
それをインストールするコマンドを表示します（パッケージが入れるルールは仮の ID を
記した無効なものです）。
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not VID:PID (two hexadecimal numbers from 1 to ffff)</source>
        <translation>&apos;%1&apos; は VID:PID ではありません（1 から ffff までの 16 進数 2 つ）</translation>
    </message>
    <message>
        <source>no factory password given; nothing changed</source>
        <translation>工場用パスワードが指定されていません。何も変更していません</translation>
    </message>
    <message>
        <source>wrong factory password; nothing changed</source>
        <translation>工場用パスワードが違います。何も変更していません</translation>
    </message>
    <message>
        <source>New factory password: </source>
        <translation>新しい工場用パスワード: </translation>
    </message>
    <message>
        <source>Type it again: </source>
        <translation>もう一度入力してください: </translation>
    </message>
    <message>
        <source>no password given; nothing changed</source>
        <translation>パスワードが指定されていません。何も変更していません</translation>
    </message>
    <message>
        <source>the two entries differ; nothing changed</source>
        <translation>2 回の入力が一致しません。何も変更していません</translation>
    </message>
    <message>
        <source>the settings folder cannot be used; nothing changed</source>
        <translation>設定フォルダーを使えません。何も変更していません</translation>
    </message>
    <message>
        <source>Factory password changed.</source>
        <translation>工場用パスワードを変更しました。</translation>
    </message>
    <message>
        <source>the password is empty; nothing changed</source>
        <translation>パスワードが空です。何も変更していません</translation>
    </message>
    <message>
        <source>the password box takes at most 31 characters; nothing changed</source>
        <translation>パスワード欄は 31 文字までです。何も変更していません</translation>
    </message>
    <message>
        <source>the password holds control characters; nothing changed</source>
        <translation>パスワードに制御文字が含まれています。何も変更していません</translation>
    </message>
    <message>
        <source>the password could not be hashed; nothing changed</source>
        <translation>パスワードのハッシュを計算できませんでした。何も変更していません</translation>
    </message>
    <message>
        <source>the password is longer than %1 bytes; nothing changed</source>
        <translation>パスワードが %1 バイトを超えています。何も変更していません</translation>
    </message>
    <message>
        <source>spread of the camera means</source>
        <translation>カメラ平均値のばらつき</translation>
    </message>
    <message>
        <source>seam steps</source>
        <translation>継ぎ目の段差</translation>
    </message>
    <message>
        <source>defective columns</source>
        <translation>欠陥列</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>dump: finds the scanner as &apos;info&apos; does, reads its settings block (block 7) and its
calibration block (block 23) and prints their named fields: power save, the four
stitch sets, motor speed, paper end and paper stage, load delay, settings version,
the calibration state words and the rewind speed, each block with its checksum
verdict. A block whose checksum is wrong is damaged: its fields are shown as read,
marked (--json: &quot;damaged&quot;: true), and it is also reported as the utility always
does (a message and a line in the activity log). Exit status 1 when a block is
damaged or could not be read. Writes nothing to the scanner.

read: reads LENGTH bytes (1 to 10485760) of block ID as the scanner keeps it
(commands 112 and 150) and writes the raw bytes to FILE (-o or --output), or to
standard output when that is not a terminal; messages then go to standard error. A
block shorter than LENGTH comes back whole, with a note of its size. A whole block
that ends in a checksum (3, 4, 7, 10 to 13, 23) and fails it is written as read,
with a warning, and the exit status is 1. Block ids: 3
and 4 the 600-dpi correction tables, 7 settings, 10 and 11 the tone tables, 12 and
13 the 1200-dpi correction tables, 23 calibration. Id 1 is refused: for the read
command it selects image data. Writes nothing to the scanner.
</source>
        <translation>dump: &apos;info&apos; と同じようにスキャナーを探し、設定ブロック（ブロック 7）と
キャリブレーションブロック（ブロック 23）を読み、その名前付きフィールドを表示
します: 省電力、4 組のスティッチ値、モーター速度、用紙終端と用紙位置、給紙遅延、
設定バージョン、キャリブレーション状態ワード、巻き戻し速度。各ブロックには
チェックサムの判定が付きます。チェックサムが正しくないブロックは破損しています:
そのフィールドは読み取ったまま印付きで表示され（--json: &quot;damaged&quot;: true）、
本プログラムが常にそうするように報告もされます（メッセージと活動ログの 1 行）。
破損したブロックや読めなかったブロックがあれば終了ステータスは 1 です。
スキャナーには何も書き込みません。

read: スキャナーが保持しているとおりにブロック ID の LENGTH バイト（1 から
10485760）を読み（コマンド 112 と 150）、生のバイトを FILE（-o または
--output）に、または標準出力が端末でなければ標準出力に書きます。そのとき
メッセージは標準エラーに出ます。LENGTH より短いブロックは、サイズの注記付きで
そのまま返ります。チェックサムで終わる完全なブロック（3、4、7、10 から 13、23）
がチェックサムに合わないときは、読み取ったまま警告付きで書き、終了ステータスは
1 です。ブロック ID: 3 と 4 は 600 dpi 補正テーブル、7 は設定、10 と
11 はトーンテーブル、12 と 13 は 1200 dpi 補正テーブル、23 はキャリブレーション。
ID 1 は拒否されます: 読み取りコマンドでは画像データを選ぶためです。スキャナーには
何も書き込みません。
</translation>
    </message>
    <message>
        <source>Runs the Calibrate button&apos;s sequence. First asks &quot;Insert Calibration target as
shown&quot; as a y/N question (--yes answers it). Scanners with firmware before 1.07 are
calibrated by the utility: black and white captures at 600 and 1200 dpi, correction
tables computed and uploaded, about four minutes of fixed waits plus the transfers;
later firmware calibrates itself while the utility waits. On a terminal a progress
bar shows the step that runs; otherwise each step is one plain line. Ends with
&quot;Complete&quot; or &quot;Failed&quot;. Every block written is read back and compared; a scanner
that does not give the correction tables back cannot show them: they count as
sent, and a line (and the activity log, the report&apos;s summary.txt and --json&apos;s
tables_not_compared) says which were not compared.

--report DIR  after a complete calibration by the utility, writes into DIR (made when
              missing) per resolution calibration-600dpi.csv / -1200dpi.csv (one
              row per pixel: camera, every black and gain word, clipped averages)
              and calibration-600dpi.svg / -1200dpi.svg (black level and gain across
              the line, camera by camera), and summary.txt: per camera the pixels
              whose gain ended at 4095 or whose average clipped. After &quot;Failed&quot;
              no report is written; a line says so and why.

Exit status 0 only for &quot;Complete&quot;; 1 for &quot;Failed&quot;, a cancelled prompt, a refused
scanner or a report that could not be written; 2 for a wrong command line.
</source>
        <translation>キャリブレーションボタンの手順を実行します。最初に &quot;Insert Calibration target
as shown&quot; を「はい/いいえ」の質問として尋ねます（--yes で回答）。ファームウェアが
1.07 より前のスキャナーは本プログラムがキャリブレーションします: 600 dpi と
1200 dpi での黒と白の取り込み、補正テーブルの計算と転送、約 4 分の固定待ち時間と
転送時間です。それ以降のファームウェアは、本プログラムが待つ間に自分で
キャリブレーションします。端末では進行バーが実行中の手順を示し、そうでなければ
各手順は 1 行の文字です。「完了」または「失敗」で終わります。書いたブロックは
すべて読み戻して比較します。補正テーブルを返さないスキャナーではそれを示せない
ため、送信済みとみなし、比較しなかったテーブルを 1 行（および活動ログ、
レポートの summary.txt、--json の tables_not_compared）で示します。

--report DIR  本プログラムによるキャリブレーションが完了した後、DIR（なければ
              作成）に解像度ごとの calibration-600dpi.csv / -1200dpi.csv
              （画素ごとに 1 行: カメラ、各黒レベルとゲインのワード、飽和した
              平均値）と calibration-600dpi.svg / -1200dpi.svg（ライン方向の
              黒レベルとゲイン、カメラごと）、そして summary.txt（カメラごとに
              ゲインが 4095 で止まった画素や平均値が飽和した画素）を書きます。
              「失敗」の後はレポートを書かず、その旨と理由を 1 行で示します。

終了ステータスは「完了」のときだけ 0、「失敗」、取り消された質問、拒否された
スキャナー、書けなかったレポートでは 1、誤ったコマンドラインでは 2 です。
</translation>
    </message>
    <message>
        <source>samples at 255 (%)</source>
        <translation>255 のサンプル (%)</translation>
    </message>
    <message>
        <source>Asks &quot;Insert Calibration target as shown&quot; as a y/N question (--yes answers it); the
calibration target or a plain white sheet of at least 170 mm will do. Then scans it
at 600 dpi across the whole sensor line, in grey and then in colour, with a progress
bar on a terminal, and measures 100 mm of the sheet after its first 60 mm: per
camera and channel the mean level, the spread of the camera means, the step at each
of the four camera seams (16 columns either side), the defective columns (more
than 12 levels from the median of their 8 neighbours either side) and the share of
the camera&apos;s samples at 255, the top code: a camera clipped there is too bright
(99 % of its samples at 255 in a channel, 75 % in grey, or 90 % while the other
cameras have twice its share below 255). Ends with &quot;Pass&quot; or &quot;Fail&quot; and the
figures: pass when the spread is at most 4 levels, every seam step at most 3, no
column defective and no camera too bright. A sheet that is not the calibration
target (more than 5 % of its columns darker than 128 or changing down the sheet)
gives no verdict: &quot;No check: the sheet is not the calibration target&quot;.

--report DIR  writes into DIR (made when missing) calibration-check.csv (one row per
              column: its position, camera, grey, red, green and blue level, whether
              defective) and calibration-check.svg (the profile across the line with
              the camera boundaries and the defective columns marked).

Exit status 0 for &quot;Pass&quot;; 1 for &quot;Fail&quot;, and also for a cancelled prompt, a refused
scanner, a scan that failed or a sheet that is not the target (no verdict then: no
JSON object, the reason on standard error) or a report that could not be written; 2
for a wrong command line.
</source>
        <translation>&quot;Insert Calibration target as shown&quot; を「はい/いいえ」の質問として尋ねます
（--yes で回答）。キャリブレーションターゲット、または長さ 170 mm 以上の白い
無地の用紙で構いません。続いてセンサーライン全体を 600 dpi で、まずグレー、次に
カラーでスキャンし（端末では進行バー付き）、用紙の最初の 60 mm の後の 100 mm を
測定します: カメラとチャンネルごとの平均レベル、カメラ平均値のばらつき、4 つの
カメラ継ぎ目それぞれの段差（両側 16 列）、欠陥列（両側 8 列ずつの近傍の中央値から
12 レベルを超えて離れた列）、そして最大コード 255 にあるそのカメラのサンプルの
割合です。そこで飽和したカメラは明るすぎます（あるチャンネルでサンプルの 99 % が
255、グレーで 75 %、または他のカメラの 255 未満の割合がその 2 倍あるときは
90 %）。「合格」または「不合格」と数値で終わります: ばらつきが 4 レベル以下、
各継ぎ目の段差が 3 以下、欠陥列がなく、明るすぎるカメラがなければ合格です。
キャリブレーションターゲットではない用紙（列の 5 % を超えて 128 より暗いか、
用紙の流れ方向に変化する）では判定しません: 「確認なし: 用紙がキャリブレーション
ターゲットではありません」。

--report DIR  DIR（なければ作成）に calibration-check.csv（列ごとに 1 行:
              位置、カメラ、グレー・赤・緑・青のレベル、欠陥かどうか）と
              calibration-check.svg（カメラの境界と欠陥列を示したライン方向の
              プロファイル）を書きます。

終了ステータスは「合格」で 0、「不合格」で 1、取り消された質問、拒否された
スキャナー、失敗したスキャンまたはターゲットではない用紙（このとき判定なし:
JSON オブジェクトなし、理由は標準エラー）、書けなかったレポートでも 1、誤った
コマンドラインでは 2 です。
</translation>
    </message>
    <message>
        <source>Reads the scanner&apos;s settings block and checks every value against its accepted range,
as the diagnostics page does, naming each value out of range. When the settings
version is unusable, a value is out of range or the block is damaged (it arrived
whole but its checksum is wrong) it asks whether to run the
autocorrection (--yes answers Yes). The autocorrection rewrites the block with
repaired values: every stitch value %1, power save %2 minutes, load delay %3 ms, and
motor speed, paper end and paper stage reset only when out of range; afterwards run
the calibration and &apos;stitch auto&apos;. With --autocorrect the autocorrection runs at once,
without the check.

Exit status 0 when every value passed or the block read back after the
autocorrection is the block written; 1 otherwise (also when the settings block
could not be read whole: nothing is written then).
</source>
        <translation>スキャナーの設定ブロックを読み、診断ページと同じように各値を許容範囲と照らし、
範囲外の値をそれぞれ示します。設定バージョンが使えないか、範囲外の値があるか、
ブロックが破損している（完全に届いたがチェックサムが正しくない）ときは、
自動修正を実行するか尋ねます（--yes は「はい」と回答）。自動修正はブロックを修復
した値で書き直します: 各スティッチ値 %1、省電力 %2 分、給紙遅延 %3 ms。モーター
速度、用紙終端、用紙位置は範囲外のときだけ戻します。その後、キャリブレーションと
&apos;stitch auto&apos; を実行してください。--autocorrect を付けると、確認なしで直ちに
自動修正を実行します。

終了ステータスは、すべての値が合格したか、自動修正後に読み戻したブロックが書いた
ブロックと同じなら 0、そうでなければ 1 です（設定ブロックを完全に読めなかった
ときも 1: そのときは何も書きません）。
</translation>
    </message>
    <message>
        <source>Looks for the scanner over every transport (Ethernet first when the connection
settings select it), refuses a model the utility does not support, reads the
scanner&apos;s settings and calibration blocks, and prints the scanner model, the
scanner firmware, the utility version and the power save time, and marks a block
that arrived whole but fails its checksum as damaged (its values are shown as
read; --json: &quot;damaged&quot;: true). When the scanner is
missing, unsupported or its calibration block cannot be read, prints the refusal
and exits with status 1.
</source>
        <translation>すべての伝送路でスキャナーを探し（接続設定が Ethernet を選んでいればまず
Ethernet）、本プログラムが対応していないモデルは拒否し、スキャナーの設定ブロックと
キャリブレーションブロックを読んで、スキャナーモデル、スキャナーファームウェア、
本プログラムのバージョン、省電力時間を表示し、完全に届いたがチェックサムに
合わないブロックを破損として示します（その値は読み取ったまま表示、--json:
&quot;damaged&quot;: true）。スキャナーがない、対応していない、またはキャリブレーション
ブロックを読めないときは、拒否を表示してステータス 1 で終了します。
</translation>
    </message>
    <message>
        <source>  --simulate[=PROFILE]  talk to the built-in virtual scanner instead of a real one;
                        PROFILE is the profile text of ORVIK_VIRTUAL_SCANNER, for
                        example model=52,firmware=1.07 (empty: the default scanner)
  --yes, -y             answer Yes to every question (and OK to the target prompt);
                        without it questions are read from standard input, and
                        no input counts as No
  --record FILE         write every escape the USB component carries in this run
                        into FILE, one JSON line each, for a developer to read or
                        replay (scan data by length and checksum only)
  --record-scan-data    with --record: keep the scanned images&apos; bytes in FILE too;
                        a scanned page may be confidential, so send such a record
                        only where the page itself may go
  --verbose             also show the USB component&apos;s device lines (path, speed,
                        endpoints) on standard error; they are always in its trace
  --help, -h            show this text; &apos;orvik-cli help COMMAND&apos; shows a command&apos;s
  --version             show the utility version
  --completion bash     print the bash completion script of the commands and options
</source>
        <translation>  --simulate[=PROFILE]  実機の代わりに内蔵の仮想スキャナーと通信する。PROFILE は
                        ORVIK_VIRTUAL_SCANNER のプロファイル文字列（例:
                        model=52,firmware=1.07、空なら既定のスキャナー）
  --yes, -y             すべての質問に「はい」と答える（ターゲットの案内には
                        OK）。付けなければ質問の答えは標準入力から読み、入力が
                        なければ「いいえ」とみなす
  --record FILE         この実行で USB コンポーネントが運ぶすべての escape
                        コマンドを、1 つにつき JSON 1 行で FILE に書く。開発者が
                        読んだり再生したりするため（スキャンデータは長さと
                        チェックサムのみ）
  --record-scan-data    --record と共に: スキャンした画像のバイトも FILE に残す。
                        スキャンしたページは機密かもしれないので、そのような記録は
                        ページ自体を送ってよい相手にだけ送ること
  --verbose             USB コンポーネントのデバイス行（パス、速度、エンド
                        ポイント）も標準エラーに表示する（トレースには常に記録）
  --help, -h            この説明を表示する。&apos;orvik-cli help COMMAND&apos; でコマンドの
                        説明を表示
  --version             本プログラムのバージョンを表示する
  --completion bash     コマンドとオプションの bash 補完スクリプトを出力する
</translation>
    </message>
    <message>
        <source>Ctrl-C (SIGINT), SIGTERM, SIGHUP (a dropped session) or SIGQUIT stops a calibration
or a firmware installation at its next safe point, with the outcome of a failed run;
the program then exits with status 128 + the signal&apos;s number (130, 143, 129, 131). A
second one (but SIGHUP) ends the program at once. At a question or the password
prompt the first one ends it at once, as a No, with the terminal as it was. Output
that cannot be written (a full disk, a closed pipe) makes the exit status 1.
</source>
        <translation>Ctrl-C（SIGINT）、SIGTERM、SIGHUP（切れたセッション）または SIGQUIT は、
キャリブレーションやファームウェアのインストールを次の安全な時点で止め、失敗した
実行と同じ結果になります。その後プログラムはステータス 128 + シグナル番号
（130、143、129、131）で終了します。2 回目（SIGHUP を除く）で直ちに終了します。
質問やパスワード入力の途中では 1 回目で直ちに終了し、「いいえ」と同じ扱いで、
端末は元のままです。書き込めない出力（ディスクがいっぱい、パイプが閉じた）は
終了ステータスを 1 にします。
</translation>
    </message>
    <message>
        <source>show   prints both stitch sets (600 and 1200 dpi, five Right/Left and five Front/Back
       values each), the motor speed and the load delay; a damaged settings block
       (its checksum wrong) is shown as read, marked, with exit status 1.
set    stores the five values of each group given into the set of the resolution
       (600 dpi when --dpi is left out) and sends the settings block, as &quot;Set Stitch&quot;
       does. A value is taken only when below the limit of its set: Right/Left %1 at
       600 dpi and %2 at 1200 dpi, Front/Back %3 and %4; values at or above it are
       reported as not taken and the exit status is 1, the others are still sent.
auto   asks for the calibration target (Enter; --yes answers it) and runs the
       scanner&apos;s automatic stitch routine, waiting while the scanner is busy, at most
       the time set under Scanner/RoutineTimeLimitSeconds in settings.xml, then
       reads back the settings block with the new stitch values. Prints &quot;Complete&quot;
       (status 0), or &quot;Failed&quot; (status 1) when the scanner stopped answering,
       stayed busy too long or the block could not be read back.

show and set belong to the factory interface.
</source>
        <translation>show   両方のスティッチセット（600 と 1200 dpi、それぞれ右/左 5 値と前/後
       5 値）、モーター速度、給紙遅延を表示します。破損した設定ブロック
       （チェックサムが正しくない）は読み取ったまま印付きで表示し、終了
       ステータスは 1 です。
set    指定した各グループの 5 値をその解像度のセット（--dpi がなければ
       600 dpi）に保存し、&quot;Set Stitch&quot; と同じように設定ブロックを送ります。
       値はそのセットの上限未満のときだけ採用されます: 右/左は 600 dpi で %1、
       1200 dpi で %2、前/後は %3 と %4。上限以上の値は採用されなかったと
       報告され終了ステータスは 1 ですが、他の値は送られます。
auto   キャリブレーションターゲットを求め（Enter。--yes で回答）、スキャナーの
       自動スティッチ処理を実行し、スキャナーが処理中の間、最大で settings.xml の
       Scanner/RoutineTimeLimitSeconds の時間だけ待ってから、新しいスティッチ値の
       入った設定ブロックを読み戻します。「完了」（ステータス 0）、または
       スキャナーが応答しなくなった、処理中が長すぎた、ブロックを読み戻せな
       かったときは「失敗」（ステータス 1）を表示します。

show と set は工場用インターフェースに属します。
</translation>
    </message>
    <message>
        <source>checksum valid</source>
        <translation>チェックサム正常</translation>
    </message>
    <message>
        <source>checksum WRONG (damaged: values shown as read)</source>
        <translation>チェックサム不正（破損：値は読み取ったまま表示）</translation>
    </message>
    <message>
        <source>Settings block (block %1, %2 bytes):</source>
        <translation>設定ブロック（ブロック %1、%2 バイト）：</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>読み取れませんでした</translation>
    </message>
    <message>
        <source>Calibration block (block %1, %2 bytes):</source>
        <translation>キャリブレーションブロック（ブロック %1、%2 バイト）：</translation>
    </message>
    <message>
        <source>State words 0 to 5</source>
        <translation>状態ワード 0～5</translation>
    </message>
    <message>
        <source>State words 8 and 9</source>
        <translation>状態ワード 8 と 9</translation>
    </message>
    <message>
        <source>the scanner returned no block %1</source>
        <translation>スキャナーはブロック %1 を返しませんでした</translation>
    </message>
    <message>
        <source>block %1: the scanner returned %2 of %3 bytes</source>
        <translation>ブロック %1: スキャナーが返したのは %3 バイト中 %2 バイトです</translation>
    </message>
    <message>
        <source>block %1: the checksum is wrong: the bytes are written as read, but they are not a valid block</source>
        <translation>ブロック %1: チェックサムが不正です。バイトは読み取ったまま書き込みますが、有効なブロックではありません</translation>
    </message>
    <message>
        <source>Block %1: %2 bytes written to %3</source>
        <translation>ブロック %1: %2 バイトを %3 に書き込みました</translation>
    </message>
    <message>
        <source>will not write raw bytes to a terminal; give %1 or redirect the output</source>
        <translation>生のバイトは端末に書き込みません。%1 を指定するか出力をリダイレクトしてください</translation>
    </message>
    <message>
        <source>No calibration report written: the calibration failed (%1)</source>
        <translation>キャリブレーションレポートは書き込まれていません: キャリブレーションに失敗しました（%1）</translation>
    </message>
    <message>
        <source>No calibration report: the scanner calibrated itself</source>
        <translation>キャリブレーションレポートなし: スキャナーが自身でキャリブレーションしました</translation>
    </message>
    <message>
        <source>No calibration report: no table was measured</source>
        <translation>キャリブレーションレポートなし: 測定されたテーブルはありません</translation>
    </message>
    <message>
        <source>Calibration report in %1</source>
        <translation>キャリブレーションレポート: %1</translation>
    </message>
    <message>
        <source>cancelled at the target prompt</source>
        <translation>キャリブレーションターゲットの確認で取り消されました</translation>
    </message>
    <message>
        <source>Check report in %1</source>
        <translation>チェックレポート: %1</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, the largest block or image</source>
        <translation>%1 は最大のブロックまたは画像である %2 バイトより大きいです</translation>
    </message>
    <message>
        <source>%1: %2 bytes</source>
        <translation>%1: %2 バイト</translation>
    </message>
    <message>
        <source>block checksum</source>
        <translation>ブロックチェックサム</translation>
    </message>
    <message>
        <source>image checksum</source>
        <translation>画像チェックサム</translation>
    </message>
    <message>
        <source>ends in a valid block checksum: %1</source>
        <translation>有効なブロックチェックサムで終わる: %1</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>no</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>%1 goes with %2</source>
        <translation>%1 は %2 と一緒に使います</translation>
    </message>
    <message>
        <source>stopped by %1</source>
        <translation>%1 により停止しました</translation>
    </message>
    <message>
        <source>stopped by a signal</source>
        <translation>シグナルにより停止しました</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The block read back differs from the block written.</source>
        <translation>読み戻したブロックが書き込んだブロックと異なります。</translation>
    </message>
    <message>
        <source>The settings block is damaged: its checksum is wrong. The autocorrection repairs it.</source>
        <translation>設定ブロックが破損しています。チェックサムが不正です。自動補正で修復されます。</translation>
    </message>
    <message>
        <source>The settings version is not one this utility can check.</source>
        <translation>この設定バージョンはこのユーティリティでは確認できません。</translation>
    </message>
    <message>
        <source>Out of range: %1 = %2 (accepted %3 to %4)</source>
        <translation>範囲外: %1 = %2（許容範囲 %3～%4）</translation>
    </message>
    <message>
        <source>%1 of %2 bytes</source>
        <translation>%1 / %2 バイト</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>Nothing changed.</source>
        <translation>何も変更していません。</translation>
    </message>
    <message>
        <source>Published firmware</source>
        <translation>公開ファームウェア</translation>
    </message>
    <message>
        <source>unknown: %1</source>
        <translation>不明: %1</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>スキャナーのファームウェア</translation>
    </message>
    <message>
        <source>unknown: the device information cannot be read</source>
        <translation>不明: デバイス情報を読み取れません</translation>
    </message>
    <message>
        <source>The scanner&apos;s firmware is up to date.</source>
        <translation>スキャナーのファームウェアは最新です。</translation>
    </message>
    <message>
        <source>Newer firmware is published.</source>
        <translation>新しいファームウェアが公開されています。</translation>
    </message>
    <message>
        <source>No temporary file could be made for the download.</source>
        <translation>ダウンロード用の一時ファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>the image has no pixel across</source>
        <translation>画像の横方向にピクセルがありません</translation>
    </message>
    <message>
        <source>the area can give %1 bytes of image, more than a TIFF file holds (%2); choose a shorter area, or PNG or PNM</source>
        <translation>この範囲では画像が %1 バイトになり、TIFF ファイルに収まる量（%2）を超えます。短い範囲にするか、PNG または PNM を選んでください</translation>
    </message>
    <message>
        <source>the area can give more lines than a PNG file holds</source>
        <translation>この範囲では PNG ファイルに収まるより多くのラインになります</translation>
    </message>
    <message>
        <source>the scanner delivered no line</source>
        <translation>スキャナーから 1 ラインも届きませんでした</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>cannot write standard output</source>
        <translation>標準出力に書き込めません</translation>
    </message>
    <message>
        <source>unexpected error</source>
        <translation>予期しないエラー</translation>
    </message>
    <message>
        <source>%1: %2; nothing changed</source>
        <translation>%1: %2。何も変更していません</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>%1 would write over the record it replays</source>
        <translation>%1 は再生中の記録を上書きしてしまいます</translation>
    </message>
    <message>
        <source>make one archive of versions, blocks, logs and records to send to a developer</source>
        <translation>バージョン、ブロック、ログ、記録を 1 つのアーカイブにまとめて開発者に送る</translation>
    </message>
    <message>
        <source>Finds the scanner as &apos;info&apos; does, reads its blocks 7 and 23 and writes one archive
(tar.gz) with: the utility&apos;s and the scanner&apos;s versions and identity, both blocks
raw and decoded, the settings check (the range check without autocorrection), the
activity log, the USB component&apos;s trace log, the USB port settings and the
connection settings, the last three escape records made with --record, and a
README naming each file. It writes nothing to the scanner, and the report is made
also when no scanner answers. The archive holds no password; a record made with
--record-scan-data holds the scanned images.

--output, -o  the archive (default: orvik-report-YYYYMMDD-HHMMSS.tar.gz here, UTC)
--json        list what went in, as JSON on standard output
Exit status: 0 written, 1 the archive could not be written, 2 usage.
</source>
        <translation>&apos;info&apos; と同じようにスキャナーを探し、ブロック 7 と 23 を読み取って、次の内容を 1
つのアーカイブ（tar.gz）に書き込みます: ユーティリティとスキャナーのバージョンと
識別情報、両ブロックの生データとデコード結果、設定チェック（自動補正なしの範囲チェッ
ク）、操作ログ、USB コンポーネントのトレースログ、USB ポート設定と接続設定、--re
cord で作成した直近 3 つのエスケープ記録、各ファイルを説明する README。スキャナー
には何も書き込まず、応答するスキャナーがなくてもレポートは作成されます。アーカイ
ブにパスワードは含まれません。--record-scan-data で作成した記録にはスキャンした
画像が含まれます。

--output, -o  アーカイブ（既定: ここに orvik-report-YYYYMMDD-HHMMSS.tar.gz、UTC）
--json        含めたものを JSON で標準出力に一覧表示する
終了ステータス: 0 書き込み済み、1 アーカイブを書き込めなかった、2 使い方の誤り。
</translation>
    </message>
    <message>
        <source>Report written to %1 (%2 files)</source>
        <translation>レポートを %1 に書き込みました（%2 ファイル）</translation>
    </message>
    <message>
        <source>%1 must be from 1 to 100000 dpi, not &apos;%2&apos;</source>
        <translation>%1 は 1～100000 dpi でなければなりません（&apos;%2&apos; ではなく）</translation>
    </message>
    <message>
        <source>%1 wants X,Y,W,H in mm, not &apos;%2&apos;</source>
        <translation>%1 には mm 単位の X,Y,W,H を指定します（&apos;%2&apos; ではなく）</translation>
    </message>
    <message>
        <source>the name must end in %1, %2 or %3</source>
        <translation>名前は %1、%2、%3 のいずれかで終わる必要があります</translation>
    </message>
    <message>
        <source>no paper in the scanner</source>
        <translation>スキャナーに用紙がありません</translation>
    </message>
    <message>
        <source>the paper jammed (the scan was aborted)</source>
        <translation>紙詰まりです（スキャンは中止されました）</translation>
    </message>
    <message>
        <source>the scan area or resolution is not valid for this scanner</source>
        <translation>スキャン範囲または解像度がこのスキャナーでは無効です</translation>
    </message>
    <message>
        <source>the scanner did not deliver the data (transfer failed)</source>
        <translation>スキャナーからデータが届きませんでした（転送失敗）</translation>
    </message>
    <message>
        <source>%1 not written</source>
        <translation>%1 は書き込まれていません</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel across at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 には %3 dpi で横方向に完全なピクセルが 1 つもありません（1 ピクセルは %4 mm）</translation>
    </message>
    <message>
        <source>%1 %2 holds no whole pixel down at %3 dpi (a pixel is %4 mm)</source>
        <translation>%1 %2 には %3 dpi で縦方向に完全なピクセルが 1 つもありません（1 ピクセルは %4 mm）</translation>
    </message>
    <message>
        <source>cannot write the image: %1</source>
        <translation>画像を書き込めません: %1</translation>
    </message>
    <message>
        <source>%1: %2 x %3 pixels at %4 dpi</source>
        <translation>%1: %2 x %3 ピクセル、%4 dpi</translation>
    </message>
    <message>
        <source>Not taken: %1 %2 = %3 (values must be below %4)</source>
        <translation>未採用: %1 %2 = %3（値は %4 未満でなければなりません）</translation>
    </message>
    <message>
        <source>finishing the firmware installation; it stops afterwards</source>
        <translation>ファームウェアのインストールを完了させています。その後停止します</translation>
    </message>
    <message>
        <source>no folder for the settings file (is HOME set?)</source>
        <translation>設定ファイル用のフォルダーがありません（HOME は設定されていますか？）</translation>
    </message>
    <message>
        <source>cannot read %1: %2; nothing changed</source>
        <translation>%1 を読み取れません: %2。何も変更していません</translation>
    </message>
    <message>
        <source>cannot write %1: %2; nothing changed</source>
        <translation>%1 に書き込めません: %2。何も変更していません</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>%1 を書き込みました</translation>
    </message>
    <message>
        <source>Wrote the udev rule for these ids to %1:</source>
        <translation>これらの ID の udev ルールを %1 に書き込みました:</translation>
    </message>
    <message>
        <source>To open the scanner without root, install it:</source>
        <translation>root なしでスキャナーを開くには、次のようにインストールします:</translation>
    </message>
    <message>
        <source>then unplug the scanner and plug it in again.</source>
        <translation>その後、スキャナーを抜いてもう一度差し込んでください。</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back block %1</source>
        <translation>補正テーブルは送信しましたが比較していません: スキャナーはブロック %1 を返しません</translation>
    </message>
    <message>
        <source>Correction tables sent but not compared: the scanner does not give back blocks %1</source>
        <translation>補正テーブルは送信しましたが比較していません: スキャナーはブロック %1 を返しません</translation>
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
