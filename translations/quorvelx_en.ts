<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>Form1</name>
    <message>
        <source>現在使用できるポートがありません。</source>
        <translation>No port is available now.</translation>
    </message>
    <message>
        <source>通信エラー</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>時刻(ms)</source>
        <translation>Time (ms)</translation>
    </message>
    <message>
        <source>回線</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Event</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>行き先</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>通信ログ保存</source>
        <translation>Save traffic log</translation>
    </message>
    <message>
        <source>テキストファイル (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>シリアル</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>接続</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>切断</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>送信</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>受信</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>受信(範囲外)</source>
        <translation>Received (out of range)</translation>
    </message>
    <message>
        <source>破棄</source>
        <translation>Dropped</translation>
    </message>
    <message>
        <source>破棄(#の後)</source>
        <translation>Dropped (after #)</translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>未入力のため計算できません</source>
        <translation>Cannot calculate: empty</translation>
    </message>
    <message>
        <source>0 または数値でないため計算できません</source>
        <translation>Cannot calculate: 0 or not a number</translation>
    </message>
    <message>
        <source>値が大きすぎて計算できません</source>
        <translation>Cannot calculate: value too large</translation>
    </message>
    <message>
        <source>機種の選択と書込</source>
        <translation>Model choice and write</translation>
    </message>
    <message>
        <source>書込中</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>コントローラー書込</source>
        <translation>Write to controller</translation>
    </message>
    <message>
        <source>書込中止（計算不可）</source>
        <translation>Not written (no result)</translation>
    </message>
    <message>
        <source>書込中断（ポート切断）</source>
        <translation>Stopped (port closed)</translation>
    </message>
    <message>
        <source>書き込みが終了しました。</source>
        <translation>Writing is complete.</translation>
    </message>
    <message>
        <source>書込中.</source>
        <translation>Writing.</translation>
    </message>
    <message>
        <source>書込中..</source>
        <translation>Writing..</translation>
    </message>
    <message>
        <source>書込中...</source>
        <translation>Writing...</translation>
    </message>
    <message>
        <source>書込中....</source>
        <translation>Writing....</translation>
    </message>
    <message>
        <source>書込中.....</source>
        <translation>Writing.....</translation>
    </message>
    <message>
        <source>書込中......</source>
        <translation>Writing......</translation>
    </message>
    <message>
        <source>書込中.......</source>
        <translation>Writing.......</translation>
    </message>
    <message>
        <source>マウントモード</source>
        <translation>Mount mode</translation>
    </message>
    <message>
        <source>読み返し</source>
        <translation>Read back</translation>
    </message>
    <message>
        <source>HOME位置に戻しますか？</source>
        <translation>Return to the HOME position?</translation>
    </message>
    <message>
        <source>PARK位置に戻しますか？</source>
        <translation>Return to the PARK position?</translation>
    </message>
    <message>
        <source>現在位置をPARK位置を設定しますか</source>
        <translation>Set the current position as the PARK position?</translation>
    </message>
    <message>
        <source>速度パーセント</source>
        <translation>Speed percentage</translation>
    </message>
    <message>
        <source>時刻設定</source>
        <translation>Set time</translation>
    </message>
    <message>
        <source>パーク解除</source>
        <translation>Unpark</translation>
    </message>
    <message>
        <source>極軸ホーム設定</source>
        <translation>Polar home</translation>
    </message>
    <message>
        <source>現在時間JST：   %1</source>
        <translation>Local time:   %1</translation>
    </message>
    <message>
        <source>世界時刻 UT：&#x3000;%1</source>
        <translation>Universal time (UT):  %1</translation>
    </message>
    <message>
        <source>時差 :   %1 時間</source>
        <translation>Time zone:   %1 h</translation>
    </message>
    <message>
        <source>WiFiモード</source>
        <translation>Wi-Fi mode</translation>
    </message>
    <message>
        <source>設定の読み込み（LAN）</source>
        <translation>Reading settings (LAN)</translation>
    </message>
    <message>
        <source>設定の読み込み（シリアル）</source>
        <translation>Reading settings (serial)</translation>
    </message>
    <message>
        <source>ホスト名か IPv4 アドレス（ポート番号は :8080 のように）だけを入力してください</source>
        <translation>Enter only a host name or an IPv4 address (a port as :8080)</translation>
    </message>
    <message>
        <source>ブラウザを開けませんでした</source>
        <translation>Could not open the browser</translation>
    </message>
    <message>
        <source>システムの一覧にない装置</source>
        <translation>Device not listed by the system</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>書き込まれませんでした：%1</source>
        <translation>Not written: %1</translation>
    </message>
    <message>
        <source>ファイルを読めません: %1</source>
        <translation>Cannot read the file: %1</translation>
    </message>
    <message>
        <source>保存できませんでした: %1</source>
        <translation>Could not save: %1</translation>
    </message>
    <message>
        <source>確認できません: 「%1」が返りました</source>
        <translation>Not confirmed: &quot;%1&quot; came back</translation>
    </message>
    <message>
        <source>形式の版 %1 は読めません（このツールが読めるのは版 %2 です）</source>
        <translation>Format version %1 cannot be read (this tool reads version %2)</translation>
    </message>
    <message>
        <source>ファイルが壊れています（%1 バイト目: %2）</source>
        <translation>The file is damaged (byte %1: %2)</translation>
    </message>
    <message>
        <source>制御文字 (U+%1) は送れません</source>
        <translation>A control character (U+%1) cannot be sent</translation>
    </message>
    <message>
        <source>「%1」は送れません（半角の英数字と記号だけが送れます）</source>
        <translation>&quot;%1&quot; cannot be sent (only ASCII letters, digits and symbols can)</translation>
    </message>
    <message>
        <source>読込中…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <source>シリアル接続</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>LAN接続</source>
        <translation>LAN</translation>
    </message>
    <message>
        <source>デバイスマネージャー</source>
        <translation>Device Manager</translation>
    </message>
    <message>
        <source>設定中</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>非設定</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>ビクセンSX2</source>
        <translation>Vixen SX2</translation>
    </message>
    <message>
        <source>ビクセンAP</source>
        <translation>Vixen AP</translation>
    </message>
    <message>
        <source>タカハシNJP系</source>
        <translation>Takahashi NJP</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>ビクセンGP&#x3000;スカイウォッチャーEQ5系</source>
        <translation>Vixen GP / Sky-Watcher EQ5</translation>
    </message>
    <message>
        <source>モーターステップ</source>
        <translation>Motor steps</translation>
    </message>
    <message>
        <source>マイクロステップ</source>
        <translation>Microsteps</translation>
    </message>
    <message>
        <source>中間減速数</source>
        <translation>Reduction</translation>
    </message>
    <message>
        <source>赤道儀ｷﾞｱ歯数</source>
        <translation>Worm teeth</translation>
    </message>
    <message>
        <source>赤経</source>
        <translation>RA</translation>
    </message>
    <message>
        <source>赤緯</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>係数</source>
        <translation>Coef</translation>
    </message>
    <message>
        <source>赤経：標準時ステップ</source>
        <translation>RA: tracking steps</translation>
    </message>
    <message>
        <source>赤経：&#x3000;導入時ステップ</source>
        <translation>RA: slewing steps</translation>
    </message>
    <message>
        <source>赤緯：標準時ステップ</source>
        <translation>Dec: tracking steps</translation>
    </message>
    <message>
        <source>赤緯：&#x3000;導入時ステップ</source>
        <translation>Dec: slewing steps</translation>
    </message>
    <message>
        <source>導入最高速（倍）</source>
        <translation>Max slew (× sidereal)</translation>
    </message>
    <message>
        <source>対恒星時</source>
        <translation>sidereal</translation>
    </message>
    <message>
        <source>倍</source>
        <translation>×</translation>
    </message>
    <message>
        <source>導入スピード</source>
        <translation>Slew rate</translation>
    </message>
    <message>
        <source>倍（対恒星時）</source>
        <translation>× sidereal</translation>
    </message>
    <message>
        <source>（保存できるのは200%までで専用ファームのみ）</source>
        <translation>(Up to 200% can be saved, with the dedicated firmware only)</translation>
    </message>
    <message>
        <source>バックラッシュ&#x3000;赤経</source>
        <translation>Backlash RA</translation>
    </message>
    <message>
        <source>バックラッシュ&#x3000;赤緯</source>
        <translation>Backlash Dec</translation>
    </message>
    <message>
        <source>加速時</source>
        <translation>Accel</translation>
    </message>
    <message>
        <source>減速時</source>
        <translation>Decel</translation>
    </message>
    <message>
        <source>加減速倍率&#x3000;（赤経、赤緯共通）５段階&#x3000;1:最高速加速 &gt;&gt;&gt;&gt;&gt; 5:最低速加速</source>
        <translation>Acceleration (RA and Dec alike), 5 grades  1: fastest &gt;&gt;&gt;&gt;&gt; 5: slowest</translation>
    </message>
    <message>
        <source>上記の表に数値を入力し計算パネルを選択すると下記のモーターギア設定が計算されます。</source>
        <translation>Enter the values in the table and press Calculate: the motor gear settings below are calculated.</translation>
    </message>
    <message>
        <source>計算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>書き込み中</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>＝&#x3000;赤道儀のウオーム歯車の歯数×中間ギア（ベルトプーリー）×モーターの１回転のステップ数／360</source>
        <translation>= worm wheel teeth × reduction (belt pulleys) × motor steps per turn / 360</translation>
    </message>
    <message>
        <source>ステップ/ウォーム１回転</source>
        <translation>Steps per worm turn</translation>
    </message>
    <message>
        <source>赤緯ウォーム対ステップ</source>
        <translation>Dec worm steps</translation>
    </message>
    <message>
        <source>MaxRate値を小さくすると導入スピードが上がります。（最小値25）</source>
        <translation>A smaller MaxRate slews faster (minimum 25).</translation>
    </message>
    <message>
        <source>コントローラ書込</source>
        <translation>Write to controller</translation>
    </message>
    <message>
        <source>計算が終わりましたらコントローラーに書き込みができます。</source>
        <translation>Once calculated, write them to the controller.</translation>
    </message>
    <message>
        <source>赤経方位+</source>
        <translation>RA / Az +</translation>
    </message>
    <message>
        <source>赤経方位-</source>
        <translation>RA / Az -</translation>
    </message>
    <message>
        <source>赤緯高度+</source>
        <translation>Dec / Alt +</translation>
    </message>
    <message>
        <source>赤緯高度-</source>
        <translation>Dec / Alt -</translation>
    </message>
    <message>
        <source>RAモーターステップ/１度</source>
        <translation>RA motor steps / degree</translation>
    </message>
    <message>
        <source>RAモーター回転方向</source>
        <translation>RA motor direction</translation>
    </message>
    <message>
        <source>RAマイクロステップ</source>
        <translation>RA microsteps</translation>
    </message>
    <message>
        <source>DECモーターステップ/１度</source>
        <translation>Dec motor steps / degree</translation>
    </message>
    <message>
        <source>DECモーター回転方向</source>
        <translation>Dec motor direction</translation>
    </message>
    <message>
        <source>DECマイクロステップ</source>
        <translation>Dec microsteps</translation>
    </message>
    <message>
        <source>1：正転（時計回り）&#x3000;0：逆転（反時計回り）</source>
        <translation>1: forward (clockwise)   0: reverse (counter-clockwise)</translation>
    </message>
    <message>
        <source>書き込み</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>モーターギア設定</source>
        <translation>Motor gear</translation>
    </message>
    <message>
        <source>日時/観測地</source>
        <translation>Date / site</translation>
    </message>
    <message>
        <source>正確に自動導入をするには必ず日時・観測地情報があっている必要があります。</source>
        <translation>Accurate GoTo needs the correct date, time and observing site.</translation>
    </message>
    <message>
        <source>&#x3000;パソコンのシステム時間&#x3000;</source>
        <translation> Computer clock </translation>
    </message>
    <message>
        <source>現在時間JST</source>
        <translation>Local time</translation>
    </message>
    <message>
        <source>世界時間UT</source>
        <translation>Universal time (UT)</translation>
    </message>
    <message>
        <source>時差 </source>
        <translation>Time zone </translation>
    </message>
    <message>
        <source>GPS 再捕捉</source>
        <translation>GPS reacquire</translation>
    </message>
    <message>
        <source>観測地&#x3000;経度</source>
        <translation>Site longitude</translation>
    </message>
    <message>
        <source>観測地&#x3000;緯度</source>
        <translation>Site latitude</translation>
    </message>
    <message>
        <source>UTC OFFSET（時差）</source>
        <translation>UTC offset</translation>
    </message>
    <message>
        <source>日本では+9になります。</source>
        <translation>Japan: +9</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>表示されている内容とパソコンのシステム時間とが相違がある場合はSETが必要になります。</source>
        <translation>If these differ from the computer clock, press Set.</translation>
    </message>
    <message>
        <source>子午線&#x3000;西側</source>
        <translation>Meridian west</translation>
    </message>
    <message>
        <source>西の空</source>
        <translation>West</translation>
    </message>
    <message>
        <source>子午線&#x3000;東側</source>
        <translation>Meridian east</translation>
    </message>
    <message>
        <source>東の空</source>
        <translation>East</translation>
    </message>
    <message>
        <source>天頂</source>
        <translation>Zenith</translation>
    </message>
    <message>
        <source>地平線</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>○極北ホームポジション</source>
        <translation>○ Polar home position</translation>
    </message>
    <message>
        <source>HOMEポジション&#x3000;高度</source>
        <translation>HOME altitude</translation>
    </message>
    <message>
        <source>HOMEポジション&#x3000;方位</source>
        <translation>HOME azimuth</translation>
    </message>
    <message>
        <source>方位：北 0、東 90、南 180、西 270</source>
        <translation>Azimuth: north 0, east 90, south 180, west 270</translation>
    </message>
    <message>
        <source>運用モード切替</source>
        <translation>Mount mode</translation>
    </message>
    <message>
        <source>ドイツ型モード</source>
        <translation>German EQ</translation>
    </message>
    <message>
        <source>フォーク型モード</source>
        <translation>Fork</translation>
    </message>
    <message>
        <source>経緯台モード</source>
        <translation>Alt-azimuth</translation>
    </message>
    <message>
        <source>設定後電源を入れなおしてください</source>
        <translation>Power cycle after setting</translation>
    </message>
    <message>
        <source>標準スピード運転子午線制限停止動作</source>
        <translation>Stop at the meridian limit when tracking</translation>
    </message>
    <message>
        <source>自動導入子午線自動反転</source>
        <translation>Meridian flip on GoTo</translation>
    </message>
    <message>
        <source>恒星時運転子午線自動反転</source>
        <translation>Meridian flip when tracking</translation>
    </message>
    <message>
        <source>設定は保存されません</source>
        <translation>Not saved</translation>
    </message>
    <message>
        <source>子午線反転時動作一旦停止</source>
        <translation>Pause at meridian flip</translation>
    </message>
    <message>
        <source>ステータスを読み込まないので接続時は緑色のままです。</source>
        <translation>Its state is not read: the lamps stay green after connecting.</translation>
    </message>
    <message>
        <source>ビープ音&#x3000;有無</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>動作制限項目</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>最初に接続パネルを選択します。</source>
        <translation>First choose the connection.</translation>
    </message>
    <message>
        <source>コントローラーからデーターが取得できます。</source>
        <translation>Then the settings can be read from the controller.</translation>
    </message>
    <message>
        <source>運転動作</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>モーター運転動作</source>
        <translation>Motors</translation>
    </message>
    <message>
        <source>追尾レート</source>
        <translation>Tracking rate</translation>
    </message>
    <message>
        <source>恒星時</source>
        <translation>Sidereal</translation>
    </message>
    <message>
        <source>キングレート</source>
        <translation>King rate</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Lunar</translation>
    </message>
    <message>
        <source>太陽</source>
        <translation>Solar</translation>
    </message>
    <message>
        <source>星景0.5x</source>
        <translation>Landscape 0.5x</translation>
    </message>
    <message>
        <source>ガイドスピード</source>
        <translation>Guide rate</translation>
    </message>
    <message>
        <source>HOME運転動作</source>
        <translation>HOME</translation>
    </message>
    <message>
        <source>導入</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>PARK運転動作</source>
        <translation>PARK</translation>
    </message>
    <message>
        <source>解除</source>
        <translation>Unpark</translation>
    </message>
    <message>
        <source>PARK位置設定</source>
        <translation>PARK position</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>微速増減（工場設定）</source>
        <translation>Rate trim (factory setting)</translation>
    </message>
    <message>
        <source>WiFi設定</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>使用チャンネル</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>アクセスポイント</source>
        <translation>Access point</translation>
    </message>
    <message>
        <source>ステーションモード</source>
        <translation>Station mode</translation>
    </message>
    <message>
        <source>起動時のWIFIモード（設定後再起動が必要）</source>
        <translation>Wi-Fi mode at start-up (restart after setting)</translation>
    </message>
    <message>
        <source>ステーション</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>赤道儀モデル&#x3000;プリセット(タイトル）</source>
        <translation>Mount model preset (title)</translation>
    </message>
    <message>
        <source>USERﾌﾟﾘｾｯﾄ保存</source>
        <translation>Save USER preset</translation>
    </message>
    <message>
        <source>手動計算</source>
        <translation>Manual calc</translation>
    </message>
    <message>
        <source>通信ログ</source>
        <translation>Traffic</translation>
    </message>
    <message>
        <source>工場出荷時設定</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>再起動</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>ガイド×0.5</source>
        <translation>Guide ×0.5</translation>
    </message>
    <message>
        <source>微動×8</source>
        <translation>Fine ×8</translation>
    </message>
    <message>
        <source>粗動×20</source>
        <translation>Coarse ×20</translation>
    </message>
    <message>
        <source>導入×48</source>
        <translation>Slew ×48</translation>
    </message>
    <message>
        <source>言語 / Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>設定保存…</source>
        <translation>Back up…</translation>
    </message>
    <message>
        <source>設定復元…</source>
        <translation>Restore…</translation>
    </message>
    <message>
        <source> QuorvelX ｾｯﾃｲ ver10.3.2</source>
        <translation> QuorvelX Settings ver10.3.2</translation>
    </message>
    <message>
        <source>保存しました</source>
        <translation>Saved</translation>
    </message>
    <message>
        <source>保存できませんでした</source>
        <translation>Could not save</translation>
    </message>
    <message>
        <source>一時停止中: 記録していません</source>
        <translation>Paused: not recording</translation>
    </message>
    <message>
        <source>回転方向は数値で入れてください（1：正転、0：逆転）</source>
        <translation>Enter the direction as a number (1: forward, 0: reverse)</translation>
    </message>
    <message>
        <source>コントローラーを再起動しますか？</source>
        <translation>Restart the controller?</translation>
    </message>
    <message>
        <source>工場設定値に戻しますか？</source>
        <translation>Return to the factory settings?</translation>
    </message>
    <message>
        <source>工場出荷設定</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>モーターギア書き込み</source>
        <translation>Motor gear write</translation>
    </message>
    <message>
        <source>「#」は送れません（コマンドの終わりの記号です）</source>
        <translation>&quot;#&quot; cannot be sent (it ends a command)</translation>
    </message>
    <message>
        <source>赤経：導入時ステップ</source>
        <translation>RA: slewing steps</translation>
    </message>
    <message>
        <source>赤緯：導入時ステップ</source>
        <translation>Dec: slewing steps</translation>
    </message>
    <message>
        <source>導入スピード（°/S）</source>
        <translation>Slew rate (°/s)</translation>
    </message>
    <message>
        <source>赤経方位（応答）</source>
        <translation>RA / Az (reply)</translation>
    </message>
    <message>
        <source>赤緯高度（応答）</source>
        <translation>Dec / Alt (reply)</translation>
    </message>
    <message>
        <source>コントローラーの日付</source>
        <translation>Controller date</translation>
    </message>
    <message>
        <source>コントローラーの時刻</source>
        <translation>Controller time</translation>
    </message>
    <message>
        <source>子午線制限停止 Limit ON</source>
        <translation>Meridian limit stop Limit ON</translation>
    </message>
    <message>
        <source>子午線制限停止 Limit OFF</source>
        <translation>Meridian limit stop Limit OFF</translation>
    </message>
    <message>
        <source>子午線制限停止（応答）</source>
        <translation>Meridian limit stop (reply)</translation>
    </message>
    <message>
        <source>自動導入子午線自動反転 ON</source>
        <translation>Meridian flip on GoTo ON</translation>
    </message>
    <message>
        <source>自動導入子午線自動反転 OFF</source>
        <translation>Meridian flip on GoTo OFF</translation>
    </message>
    <message>
        <source>恒星時運転子午線自動反転 ON</source>
        <translation>Meridian flip when tracking ON</translation>
    </message>
    <message>
        <source>恒星時運転子午線自動反転 OFF</source>
        <translation>Meridian flip when tracking OFF</translation>
    </message>
    <message>
        <source>子午線反転時動作一旦停止 ON</source>
        <translation>Pause at meridian flip ON</translation>
    </message>
    <message>
        <source>子午線反転時動作一旦停止 OFF</source>
        <translation>Pause at meridian flip OFF</translation>
    </message>
    <message>
        <source>ビープ音 ON</source>
        <translation>Beep ON</translation>
    </message>
    <message>
        <source>ビープ音 OFF</source>
        <translation>Beep OFF</translation>
    </message>
    <message>
        <source>IP adress（モデル）</source>
        <translation>IP address (model)</translation>
    </message>
    <message>
        <source>アクセスポイント SSID</source>
        <translation>Access point SSID</translation>
    </message>
    <message>
        <source>アクセスポイント PASSWORD</source>
        <translation>Access point PASSWORD</translation>
    </message>
    <message>
        <source>ステーションモード SSID</source>
        <translation>Station mode SSID</translation>
    </message>
    <message>
        <source>ステーションモード PASSWORD</source>
        <translation>Station mode PASSWORD</translation>
    </message>
    <message>
        <source>製品名（LAN）</source>
        <translation>Product name (LAN)</translation>
    </message>
    <message>
        <source>形式の版がありません（壊れたファイルです）</source>
        <translation>No format version (the file is damaged)</translation>
    </message>
    <message>
        <source>ファイルの値が文字列ではありません（壊れています）</source>
        <translation>The value in the file is not a string (damaged)</translation>
    </message>
    <message>
        <source>設定ファイルではありません（大きすぎます）</source>
        <translation>Not a settings file (too large)</translation>
    </message>
    <message>
        <source>QuorvelX の設定ファイルではありません</source>
        <translation>Not a QuorvelX settings file</translation>
    </message>
    <message>
        <source>ファイルに設定がありません（壊れたファイルです）</source>
        <translation>No settings in the file (the file is damaged)</translation>
    </message>
    <message>
        <source>設定保存</source>
        <translation>Back up settings</translation>
    </message>
    <message>
        <source>設定ファイル (*.json)</source>
        <translation>Settings files (*.json)</translation>
    </message>
    <message>
        <source>SETボタンが受け付けない値です（「:=SG#」を送ります）</source>
        <translation>A value the SET button refuses (it sends &quot;:=SG#&quot;)</translation>
    </message>
    <message>
        <source>SETボタンが送らない値です（空、符号がない、または数値でない）</source>
        <translation>A value the SET button does not send (empty, no sign, or not a number)</translation>
    </message>
    <message>
        <source>ファイルにこの項目がありません</source>
        <translation>Not in the file</translation>
    </message>
    <message>
        <source>設定復元</source>
        <translation>Restore settings</translation>
    </message>
    <message>
        <source>設定ファイル (*.json);;すべてのファイル (*)</source>
        <translation>Settings files (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>接続されていないため書き込んでいません</source>
        <translation>Not written: not connected</translation>
    </message>
    <message>
        <source>書き込みました（確認待ち）</source>
        <translation>Written (to be confirmed)</translation>
    </message>
    <message>
        <source>確認済み</source>
        <translation>Confirmed</translation>
    </message>
    <message>
        <source>確認できません: 応答がありません</source>
        <translation>Not confirmed: no reply</translation>
    </message>
    <message>
        <source>中止しました（書き込んでいません）</source>
        <translation>Cancelled (not written)</translation>
    </message>
    <message>
        <source>書き込みましたが、確認していません（中止または切断）</source>
        <translation>Written but not confirmed (cancelled or disconnected)</translation>
    </message>
    <message>
        <source>情報のみ（ギアの「書き込み」と再起動で設定）</source>
        <translation>For information (set by the gear &quot;Write&quot; and a restart)</translation>
    </message>
    <message>
        <source>情報のみ</source>
        <translation>For information</translation>
    </message>
    <message>
        <source>書き込みます</source>
        <translation>To be written</translation>
    </message>
    <message>
        <source>IP adress</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>%1 の機器が見つかりません。USB アダプターが外れているか、ポート番号が違います。
%2</source>
        <translation>No device at %1. The USB adapter is unplugged or the port number is wrong.
%2</translation>
    </message>
    <message>
        <source>%1 は他のプログラムが使用中です。
使用中のプログラム: %2（プロセス ID %3）
そのプログラムの接続を切るか終了してから、もう一度接続してください。</source>
        <translation>%1 is in use by another program.
In use by: %2 (process ID %3)
Disconnect or quit that program, then connect again.</translation>
    </message>
    <message>
        <source>%1 は他のプログラムが使用中です。
そのプログラムの接続を切るか終了してから、もう一度接続してください。</source>
        <translation>%1 is in use by another program.
Disconnect or quit that program, then connect again.</translation>
    </message>
    <message>
        <source>%1 を開く権限がありません。
ユーザーを dialout グループに加えてください:
sudo adduser &quot;$USER&quot; dialout
その後、ログインし直してください。</source>
        <translation>No permission to open %1.
Add your user to the dialout group:
sudo adduser &quot;$USER&quot; dialout
Then log in again.</translation>
    </message>
    <message>
        <source>%1 を開けませんでした: %2</source>
        <translation>Could not open %1: %2</translation>
    </message>
    <message>
        <source>存在するポートはありません。</source>
        <translation>No port exists.</translation>
    </message>
    <message>
        <source>存在するポート: %1</source>
        <translation>Ports present: %1</translation>
    </message>
    <message>
        <source>不明なプログラム</source>
        <translation>unknown program</translation>
    </message>
    <message>
        <source>ping には応答しましたが、%1</source>
        <translation>The address answered a ping. %1</translation>
    </message>
    <message>
        <source>%1 のポート 9999 が接続を拒否しました（待ち受けていません）。コントローラーの LAN 機能か、アドレスを確かめてください。</source>
        <translation>Port 9999 of %1 refused the connection (nothing is listening). Check the controller&apos;s LAN function or the address.</translation>
    </message>
    <message>
        <source>%1 のポート 9999 が %2 秒以内に応答しませんでした。コントローラーの LAN 機能か、アドレスを確かめてください。</source>
        <translation>Port 9999 of %1 did not answer within %2 s. Check the controller&apos;s LAN function or the address.</translation>
    </message>
    <message>
        <source>%1 のポート 9999 に接続できませんでした: %2</source>
        <translation>Could not connect to port 9999 of %1: %2</translation>
    </message>
    <message>
        <source>COM%1（%2）</source>
        <translation>COM%1 (%2)</translation>
    </message>
    <message>
        <source>現在使用できるポートがありません。

%1</source>
        <translation>No port is available now.

%1</translation>
    </message>
    <message>
        <source>診断</source>
        <translation>Diagnosis</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1: 応答 %2</source>
        <translation>%1: answered %2</translation>
    </message>
    <message>
        <source>%1: 応答なし</source>
        <translation>%1: no answer</translation>
    </message>
    <message>
        <source>%1: 使用中</source>
        <translation>%1: in use</translation>
    </message>
    <message>
        <source>%1: 使用中（%2）</source>
        <translation>%1: in use (%2)</translation>
    </message>
    <message>
        <source>%1, プロセス ID %2</source>
        <translation>%1, process ID %2</translation>
    </message>
    <message>
        <source>%1: 開けません（%2）</source>
        <translation>%1: cannot open (%2)</translation>
    </message>
    <message>
        <source>COM%1 を選びました。</source>
        <translation>COM%1 chosen.</translation>
    </message>
    <message>
        <source>試せるポートがありません。</source>
        <translation>No port to try.</translation>
    </message>
    <message>
        <source>コントローラーが応答するポートはありません。</source>
        <translation>The controller answered on no port.</translation>
    </message>
    <message>
        <source>検出 %1</source>
        <translation>Port search: %1</translation>
    </message>
    <message>
        <source>ポートの検出</source>
        <translation>Port search</translation>
    </message>
    <message>
        <source>工場設定値に戻しますか？
%1</source>
        <translation>Return to the factory settings?
%1</translation>
    </message>
    <message>
        <source>自動バックアップなし（%1）: 読み込みが完了していないため、保存する設定がありません</source>
        <translation>No automatic backup (%1): no read has completed, so there are no settings to save</translation>
    </message>
    <message>
        <source>自動バックアップ失敗（%1）: %2</source>
        <translation>Automatic backup failed (%1): %2</translation>
    </message>
    <message>
        <source>自動バックアップを保存できませんでした: %1</source>
        <translation>The automatic backup could not be saved: %1</translation>
    </message>
    <message>
        <source>自動バックアップ: %1</source>
        <translation>Automatic backup: %1</translation>
    </message>
    <message>
        <source>フォルダーを作れません: %1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
    <message>
        <source>書き込めません: %1</source>
        <translation>Cannot write: %1</translation>
    </message>
    <message>
        <source>検出</source>
        <translation>Find port</translation>
    </message>
    <message>
        <source>夜間</source>
        <translation>Night</translation>
    </message>
    <message>
        <source>夜間モード（赤）  Ctrl+Shift+N</source>
        <translation>Night vision (red)  Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>サポート情報…</source>
        <translation>Support info…</translation>
    </message>
</context>
<context>
    <name>qx::SequenceProgressBar</name>
    <message>
        <source>%1/%2&#x3000;残り %3 秒</source>
        <translation>%1/%2  %3 s left</translation>
    </message>
</context>
<context>
    <name>qx::SerialPortsWindow</name>
    <message>
        <source>シリアルポート</source>
        <translation>Serial ports</translation>
    </message>
    <message>
        <source>デバイス</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>シリアルポートが見つかりません。</source>
        <translation>No serial port found.</translation>
    </message>
    <message>
        <source>COM 番号は「接続」の前に選ぶポートの番号です。QUORVELX_COM&lt;n&gt; で別の装置を指定できます。</source>
        <translation>The COM number is the port to choose before &quot;Connect&quot;. QUORVELX_COM&lt;n&gt; names another device.</translation>
    </message>
</context>
<context>
    <name>qx::SettingsRestoreWindow</name>
    <message>
        <source>点灯</source>
        <translation>Lit</translation>
    </message>
    <message>
        <source>消灯</source>
        <translation>Unlit</translation>
    </message>
    <message>
        <source>未読込</source>
        <translation>Not read</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>保存日時: %1&#x3000;&#x3000;ツール: %2&#x3000;&#x3000;接続: %3</source>
        <translation>Saved: %1    Tool: %2    Link: %3</translation>
    </message>
    <message>
        <source>このツールの知らない項目（使いません）: %1</source>
        <translation>Items this tool does not know (not used): %1</translation>
    </message>
    <message>
        <source>チェックした項目をSETボタンと同じコマンドで書き込み、読み直して確かめます。モーターギア・工場出荷時設定・再起動・WiFiモードは書き込みません。</source>
        <translation>The ticked items are written with the same commands as their SET buttons, then read back to confirm. Motor gear, factory reset, restart and Wi-Fi mode are never written.</translation>
    </message>
    <message>
        <source>設定復元</source>
        <translation>Restore settings</translation>
    </message>
    <message>
        <source>パスワードを表示</source>
        <translation>Show passwords</translation>
    </message>
    <message>
        <source>違いのある項目だけ表示</source>
        <translation>Only differences</translation>
    </message>
    <message>
        <source>書き込み</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>項目</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>現在の値</source>
        <translation>In the window</translation>
    </message>
    <message>
        <source>ファイルの値</source>
        <translation>In the file</translation>
    </message>
    <message>
        <source>書込</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
</context>
<context>
    <name>qx::TrafficMonitorWindow</name>
    <message>
        <source>通信ログ</source>
        <translation>Traffic</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>保存…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
