<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ArrangeDialog</name>
    <message>
        <source>unused</source>
        <translation>ungenutzt</translation>
    </message>
    <message>
        <source>not kept</source>
        <translation>nicht behalten</translation>
    </message>
    <message>
        <source>Die %1: %2, %3</source>
        <translation>Würfel %1: %2, %3</translation>
    </message>
    <message>
        <source>added to %1</source>
        <translation>zu %1 addiert</translation>
    </message>
    <message>
        <source>given to %1</source>
        <translation>an %1 gegeben</translation>
    </message>
    <message>
        <source>&amp;Rolled dice:</source>
        <translation>Ge&amp;würfelte Würfel:</translation>
    </message>
    <message>
        <source>&amp;Rolled scores (the die in brackets is dropped):</source>
        <translation>Ge&amp;würfelte Werte (der Würfel in Klammern fällt weg):</translation>
    </message>
    <message>
        <source>&amp;Rolled scores:</source>
        <translation>Ge&amp;würfelte Werte:</translation>
    </message>
    <message>
        <source>Rolled dice</source>
        <translation>Gewürfelte Würfel</translation>
    </message>
    <message>
        <source>Rolled scores</source>
        <translation>Gewürfelte Werte</translation>
    </message>
    <message>
        <source>Die %1 (%2)</source>
        <translation>Würfel %1 (%2)</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>%1 dropped</source>
        <translation>%1 fällt weg</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>%1 has %2.</source>
        <translation>%1 hat %2.</translation>
    </message>
    <message>
        <source>%1 now has %2, and %3 has %4.</source>
        <translation>%1 hat jetzt %2, und %3 hat %4.</translation>
    </message>
    <message>
        <source>%1 now has %2, and %3 has no score.</source>
        <translation>%1 hat jetzt %2, und %3 hat keinen Wert.</translation>
    </message>
    <message>
        <source>%1 now has %2; the %3 is not kept.</source>
        <translation>%1 hat jetzt %2; die %3 wird nicht behalten.</translation>
    </message>
    <message>
        <source>%1 now has %2.</source>
        <translation>%1 hat jetzt %2.</translation>
    </message>
    <message>
        <source>%1 cannot go to %2: %2 would be %3, and no ability goes above %4.</source>
        <translation>%1 kann nicht zu %2: %2 wäre %3, und kein Attribut geht über %4.</translation>
    </message>
    <message>
        <source>%1 is left unused.</source>
        <translation>%1 bleibt ungenutzt.</translation>
    </message>
    <message>
        <source>%1 goes to %2, now %3.</source>
        <translation>%1 geht zu %2, jetzt %3.</translation>
    </message>
    <message>
        <source>%1 It cannot go to %2: no ability goes above %3.</source>
        <translation>%1 Er kann nicht zu %2: kein Attribut geht über %3.</translation>
    </message>
    <message>
        <source>%1 cannot go to %2: no ability goes above %3.</source>
        <translation>%1 kann nicht zu %2: kein Attribut geht über %3.</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Ungenutzt</translation>
    </message>
    <message>
        <source>Die &amp;%1: %2</source>
        <translation>Würfel &amp;%1: %2</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Würfel %1: %2</translation>
    </message>
    <message>
        <source>%1: %2, above %3</source>
        <translation>%1: %2, über %3</translation>
    </message>
    <message>
        <source>Minimums met</source>
        <translation>Mindestwerte erfüllt</translation>
    </message>
    <message>
        <source>Races:</source>
        <translation>Rassen:</translation>
    </message>
    <message>
        <source>Classes:</source>
        <translation>Klassen:</translation>
    </message>
    <message>
        <source>Classes:  Dwarf, Elf, Gnome, Half-elf, Halfling, Human, Fighter/Mage/Thief</source>
        <translation>Klassen:  Zwerg, Elf, Gnom, Halbelf, Halbling, Mensch, Kämpfer/Magier/Kleriker</translation>
    </message>
    <message>
        <source>Not until every ability has a score.</source>
        <translation>Erst wenn jedes Attribut einen Wert hat.</translation>
    </message>
    <message>
        <source>Races met</source>
        <translation>Erfüllte Rassen</translation>
    </message>
    <message>
        <source>Classes met</source>
        <translation>Erfüllte Klassen</translation>
    </message>
    <message>
        <source>&amp;Strength</source>
        <translation>&amp;Stärke</translation>
    </message>
    <message>
        <source>&amp;Dexterity</source>
        <translation>&amp;Geschicklichkeit</translation>
    </message>
    <message>
        <source>Co&amp;nstitution</source>
        <translation>&amp;Konstitution</translation>
    </message>
    <message>
        <source>&amp;Intelligence</source>
        <translation>&amp;Intelligenz</translation>
    </message>
    <message>
        <source>&amp;Wisdom</source>
        <translation>&amp;Weisheit</translation>
    </message>
    <message>
        <source>C&amp;harisma</source>
        <translation>&amp;Charisma</translation>
    </message>
    <message>
        <source> (not kept)</source>
        <translation> (nicht behalten)</translation>
    </message>
</context>
<context>
    <name>CheckWords</name>
    <message>
        <source>no rolls are logged, so nothing shows how this character was rolled</source>
        <translation>es sind keine Würfe protokolliert, also zeigt nichts, wie dieser Charakter gewürfelt wurde</translation>
    </message>
    <message>
        <source>the rolls were not made with a table code, so none of them can be recomputed</source>
        <translation>die Würfe wurden nicht mit einem Tischcode gemacht, also kann keiner von ihnen neu berechnet werden</translation>
    </message>
    <message>
        <source>the rolls were made with another code (fingerprint %1), not this one (%2)</source>
        <translation>die Würfe wurden mit einem anderen Code gemacht (Fingerabdruck %1), nicht mit diesem (%2)</translation>
    </message>
    <message>
        <source>the rolls were made by a development version before 1.1, whose dice are not bound to the rolling method: they cannot be checked</source>
        <translation>die Würfe wurden von einer Entwicklungsversion vor 1.1 gemacht, deren Würfel nicht an die Würfelmethode gebunden sind: Sie können nicht geprüft werden</translation>
    </message>
    <message>
        <source>the dice were made for another player&apos;s name, not %1</source>
        <translation>die Würfel wurden für den Namen eines anderen Spielers gemacht, nicht für %1</translation>
    </message>
    <message>
        <source>attempt %1 was rolled by method %2; the table plays method %3</source>
        <translation>Versuch %1 wurde nach Methode %2 gewürfelt; der Tisch spielt Methode %3</translation>
    </message>
    <message>
        <source>%1: the hit dice were taken at their largest, which the table does not play</source>
        <translation>%1: die Trefferwürfel wurden mit ihrem Höchstwert genommen, was der Tisch nicht spielt</translation>
    </message>
    <message>
        <source>%1: the hit dice were rolled; the table takes them at their largest</source>
        <translation>%1: die Trefferwürfel wurden gewürfelt; der Tisch nimmt sie mit ihrem Höchstwert</translation>
    </message>
    <message>
        <source>%1 comes before any roll of the abilities</source>
        <translation>%1 kommt vor jedem Wurf der Attribute</translation>
    </message>
    <message>
        <source>%1 follows attempt %2</source>
        <translation>%1 folgt auf Versuch %2</translation>
    </message>
    <message>
        <source>%1 holds dice, which it never rolls</source>
        <translation>%1 enthält Würfel, die dafür nie gewürfelt werden</translation>
    </message>
    <message>
        <source>attempt %1 is not in the log</source>
        <translation>Versuch %1 steht nicht im Protokoll</translation>
    </message>
    <message>
        <source>attempts %1 to %2 are not in the log</source>
        <translation>die Versuche %1 bis %2 stehen nicht im Protokoll</translation>
    </message>
    <message>
        <source>attempt %1 comes again after attempt %2</source>
        <translation>Versuch %1 kommt nach Versuch %2 noch einmal</translation>
    </message>
    <message>
        <source>abilities</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>the Strength percentile</source>
        <translation>der Stärke-Prozentwert</translation>
    </message>
    <message>
        <source>hit points and gold</source>
        <translation>Trefferpunkte und Gold</translation>
    </message>
    <message>
        <source>%1 rolled %2</source>
        <translation>%1 %2 gewürfelt</translation>
    </message>
    <message>
        <source> (%1 cancelled)</source>
        <translation> (%1 abgebrochen)</translation>
    </message>
    <message>
        <source>%1; none of them is on the sheet</source>
        <translation>%1; keiner davon steht auf dem Bogen</translation>
    </message>
    <message>
        <source>%1; the %2 is on the sheet</source>
        <translation>%1; der %2 steht auf dem Bogen</translation>
    </message>
    <message>
        <source>the file counts %1, fewer than the %2 logged: the count was lowered</source>
        <translation>die Datei zählt %1, weniger als die %2 protokollierten: Die Zahl wurde gesenkt</translation>
    </message>
    <message>
        <source>attempt</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>attempts</source>
        <translation>Versuche</translation>
    </message>
    <message>
        <source>the file counts %1, but only %2 logged: rolls were taken out</source>
        <translation>die Datei zählt %1, aber nur %2 protokolliert: Würfe wurden entfernt</translation>
    </message>
    <message>
        <source>the file&apos;s next draw is %1, but attempt %2&apos;s dice end at draw %3</source>
        <translation>der nächste Zug der Datei ist %1, aber die Würfel von Versuch %2 enden bei Zug %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 is %2; the roll gave %3: typed by hand</source>
        <translation>%1 ist %2; der Wurf ergab %3: von Hand eingetippt</translation>
    </message>
    <message>
        <source>the Strength percentile is %1, but no roll of it is logged: typed by hand</source>
        <translation>der Stärke-Prozentwert ist %1, aber kein Wurf davon ist protokolliert: von Hand eingetippt</translation>
    </message>
    <message>
        <source>the Strength percentile is %1; the roll gave %2: typed by hand</source>
        <translation>der Stärke-Prozentwert ist %1; der Wurf ergab %2: von Hand eingetippt</translation>
    </message>
    <message>
        <source>hit points</source>
        <translation>Trefferpunkte</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>%1 typed by hand: %2; the roll gave %3</source>
        <translation>%1 von Hand eingetippt: %2; der Wurf ergab %3</translation>
    </message>
    <message>
        <source>%1 typed by hand: %2; no roll of them is in effect</source>
        <translation>%1 von Hand eingetippt: %2; kein Wurf davon gilt</translation>
    </message>
    <message>
        <source>the sheet says “%1”, which the steps logged did not do</source>
        <translation>der Bogen sagt „%1“, was die protokollierten Schritte nicht getan haben</translation>
    </message>
    <message>
        <source>the sheet does not say “%1”, which the steps logged did</source>
        <translation>der Bogen sagt nicht „%1“, was die protokollierten Schritte getan haben</translation>
    </message>
    <message>
        <source>the sheet names method %1; the roll on it was by method %2</source>
        <translation>der Bogen nennt Methode %1; der Wurf darauf war nach Methode %2</translation>
    </message>
    <message>
        <source>%1 is %2; the rules give %3 for this character: typed by hand</source>
        <translation>%1 ist %2; die Regeln ergeben %3 für diesen Charakter: von Hand eingetippt</translation>
    </message>
    <message>
        <source>%1 is %2 on the sheet; the steps logged give %3</source>
        <translation>%1 ist %2 auf dem Bogen; die protokollierten Schritte ergeben %3</translation>
    </message>
    <message>
        <source>the sheet&apos;s race and class are not allowed: %1</source>
        <translation>Rasse und Klasse des Bogens sind nicht erlaubt: %1</translation>
    </message>
    <message>
        <source>the %1 needs %2 above %3, but the sheet has %4</source>
        <translation>die Klasse %1 braucht %2 über %3, aber der Bogen hat %4</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keinen</translation>
    </message>
    <message>
        <source>the alignment %1 is not allowed: %2</source>
        <translation>die Gesinnung %1 ist nicht erlaubt: %2</translation>
    </message>
    <message>
        <source>hit points and gold were rolled for a %1; the sheet&apos;s class is %2</source>
        <translation>Trefferpunkte und Gold wurden für die Klasse %1 gewürfelt; die Klasse des Bogens ist %2</translation>
    </message>
    <message>
        <source>thieving points are given to %1, a skill the class does not have</source>
        <translation>Diebespunkte sind an %1 vergeben, eine Fähigkeit, die die Klasse nicht hat</translation>
    </message>
    <message>
        <source>%1 is given fewer than no thieving points</source>
        <translation>%1 hat weniger als keine Diebespunkte</translation>
    </message>
    <message>
        <source>%1 is given more thieving points than one skill may take</source>
        <translation>%1 hat mehr Diebespunkte, als eine Fähigkeit bekommen darf</translation>
    </message>
    <message>
        <source>%1 thieving points are given; the class adds %2</source>
        <translation>%1 Diebespunkte sind vergeben; die Klasse gibt %2 dazu</translation>
    </message>
    <message>
        <source>%1 rises above the highest a thieving skill may have</source>
        <translation>%1 steigt über den Höchstwert einer Diebesfähigkeit</translation>
    </message>
    <message>
        <source>, as the table plays</source>
        <translation>, wie der Tisch spielt</translation>
    </message>
    <message>
        <source>no roll of the abilities</source>
        <translation>kein Wurf der Attribute</translation>
    </message>
    <message>
        <source>method %1 (%2)%3</source>
        <translation>Methode %1 (%2)%3</translation>
    </message>
    <message>
        <source>Checked for the player %1: %2; hit dice %3%4.</source>
        <translation>Geprüft für den Spieler %1: %2; Trefferwürfel %3%4.</translation>
    </message>
    <message>
        <source>taken at their largest</source>
        <translation>mit Höchstwert genommen</translation>
    </message>
    <message>
        <source>rolled</source>
        <translation>gewürfelt</translation>
    </message>
    <message>
        <source>Every roll holds: the dice are the code&apos;s, the attempt is the first, and the sheet shows what they gave.</source>
        <translation>Jeder Wurf hält: Die Würfel sind die des Codes, der Versuch ist der erste, und der Bogen zeigt, was sie ergaben.</translation>
    </message>
    <message>
        <source>%1 not hold:</source>
        <translation>%1 nicht:</translation>
    </message>
    <message>
        <source>One thing does</source>
        <translation>Eine Sache hält</translation>
    </message>
    <message>
        <source>%1 things do</source>
        <translation>%1 Sachen halten</translation>
    </message>
    <message>
        <source>and one thing more that does not hold
</source>
        <translation>und eine weitere Sache, die nicht hält
</translation>
    </message>
    <message>
        <source>and %1 things more that do not hold
</source>
        <translation>und %1 weitere Sachen, die nicht halten
</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>no</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eine</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>zehn</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>attempt %1, %2</source>
        <translation>Versuch %1, %2</translation>
    </message>
    <message>
        <source>ability %1</source>
        <translation>Attribut %1</translation>
    </message>
    <message>
        <source>attempt %1</source>
        <translation>Versuch %1</translation>
    </message>
    <message>
        <source>%1: the arrangement logged has %2 places; the roll by method %3 has %4</source>
        <translation>%1: die protokollierte Verteilung hat %2 Plätze; der Wurf nach Methode %3 hat %4</translation>
    </message>
    <message>
        <source>%1: the arrangement logged gives %2 no score</source>
        <translation>%1: die protokollierte Verteilung gibt %2 keinen Wert</translation>
    </message>
    <message>
        <source>%1: the arrangement logged gives %2 score %3, and the roll has %4</source>
        <translation>%1: die protokollierte Verteilung gibt %2 den Wert %3, und der Wurf hat %4</translation>
    </message>
    <message>
        <source>%1: the arrangement logged gives score %2 to both %3 and %4</source>
        <translation>%1: die protokollierte Verteilung gibt Wert %2 sowohl %3 als auch %4</translation>
    </message>
    <message>
        <source>%1: the arrangement logged gives die %2 to no ability</source>
        <translation>%1: die protokollierte Verteilung gibt Würfel %2 keinem Attribut</translation>
    </message>
    <message>
        <source>%1: the arrangement logged takes %2 to %3 with die %4, above %5</source>
        <translation>%1: die protokollierte Verteilung bringt %2 mit Würfel %4 auf %3, über %5</translation>
    </message>
    <message>
        <source>%1: the arrangement logged is not one method %2 allows</source>
        <translation>%1: die protokollierte Verteilung ist keine, die Methode %2 erlaubt</translation>
    </message>
    <message>
        <source>they were rolled for this character already</source>
        <translation>sie wurden für diesen Charakter schon gewürfelt</translation>
    </message>
    <message>
        <source>%1 is no class</source>
        <translation>%1 ist keine Klasse</translation>
    </message>
    <message>
        <source>the abilities were not rolled</source>
        <translation>die Attribute wurden nicht gewürfelt</translation>
    </message>
    <message>
        <source>the class step has not accepted the %1</source>
        <translation>der Klassenschritt hat die Klasse %1 nicht angenommen</translation>
    </message>
    <message>
        <source>%1 above %2</source>
        <translation>%1 über %2</translation>
    </message>
    <message>
        <source>the %1 needs %2</source>
        <translation>die Klasse %1 braucht %2</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>the rules refuse the %1</source>
        <translation>die Regeln lehnen die Klasse %1 ab</translation>
    </message>
    <message>
        <source>attempt %1: the abilities name no rolling method (%2)</source>
        <translation>Versuch %1: die Attribute nennen keine Würfelmethode (%2)</translation>
    </message>
    <message>
        <source>%1: the class step rolls a Strength percentile, which is not in the log</source>
        <translation>%1: der Klassenschritt würfelt einen Stärke-Prozentwert, der nicht im Protokoll steht</translation>
    </message>
    <message>
        <source>a Strength percentile is rolled, which the class step gives only a fighting class with Strength %1 (this %2 has Strength %3)</source>
        <translation>ein Stärke-Prozentwert wird gewürfelt, den der Klassenschritt nur einer Kämpferklasse mit Stärke %1 gibt (diese Klasse %2 hat Stärke %3)</translation>
    </message>
    <message>
        <source>%1: Roll Hit Points and Gold rolls nothing here: %2</source>
        <translation>%1: Trefferpunkte und Gold würfeln würfelt hier nichts: %2</translation>
    </message>
    <message>
        <source>%1: draws %2 to %3 before it, the hit points&apos;, are not in the log, so rolls were taken out</source>
        <translation>%1: die Züge %2 bis %3 davor, die der Trefferpunkte, stehen nicht im Protokoll, also wurden Würfe entfernt</translation>
    </message>
    <message>
        <source>%1: the hit points before it are not in the log, so rolls were taken out</source>
        <translation>%1: die Trefferpunkte davor stehen nicht im Protokoll, also wurden Würfe entfernt</translation>
    </message>
    <message>
        <source>%1: the gold rolled with them is not in the log</source>
        <translation>%1: das mit ihnen gewürfelte Gold steht nicht im Protokoll</translation>
    </message>
    <message>
        <source>%1: the points logged (%2) are not one number a skill</source>
        <translation>%1: die protokollierten Punkte (%2) sind nicht eine Zahl je Fähigkeit</translation>
    </message>
    <message>
        <source>takes back</source>
        <translation>nimmt zurück</translation>
    </message>
    <message>
        <source>makes again</source>
        <translation>wiederholt</translation>
    </message>
    <message>
        <source>entry %1 %2 no step the log made</source>
        <translation>Eintrag %1 %2 keinen Schritt, den das Protokoll gemacht hat</translation>
    </message>
    <message>
        <source>entry %1 %2 %3, which was not the step to take back or make again: the log cannot be followed from there</source>
        <translation>Eintrag %1 %2 %3, was nicht der Schritt zum Zurücknehmen oder Wiederholen war: Das Protokoll kann von dort nicht verfolgt werden</translation>
    </message>
    <message>
        <source>%1 is logged, but its step logs nothing there</source>
        <translation>%1 ist protokolliert, aber sein Schritt protokolliert dort nichts</translation>
    </message>
    <message>
        <source>%1 is marked as taken at its largest, which only hit dice ever are</source>
        <translation>%1 ist als mit Höchstwert genommen markiert, was nur Trefferwürfel je sind</translation>
    </message>
    <message>
        <source>%1 was rolled by the clock, not by the code, so it cannot be recomputed</source>
        <translation>%1 wurde mit der Uhr gewürfelt, nicht mit dem Code, und kann daher nicht neu berechnet werden</translation>
    </message>
    <message>
        <source>%1: draws %2 to %3 before it are not in the log, so rolls were taken out</source>
        <translation>%1: die Züge %2 bis %3 davor stehen nicht im Protokoll, also wurden Würfe entfernt</translation>
    </message>
    <message>
        <source>%1 starts at draw %2, which a roll before it used</source>
        <translation>%1 beginnt bei Zug %2, den ein Wurf davor benutzt hat</translation>
    </message>
    <message>
        <source>%1: %2 logged; the rules roll %3</source>
        <translation>%1: %2 protokolliert; die Regeln würfeln %3</translation>
    </message>
    <message>
        <source>die</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>%1: die %2 is logged as a d%3; the rules roll a d%4</source>
        <translation>%1: Würfel %2 ist als W%3 protokolliert; die Regeln würfeln einen W%4</translation>
    </message>
    <message>
        <source>%1: die %2 (d%3) shows %4; the %5 gives %6</source>
        <translation>%1: Würfel %2 (W%3) zeigt %4; der %5 ergibt %6</translation>
    </message>
    <message>
        <source>largest face</source>
        <translation>Höchstwert</translation>
    </message>
    <message>
        <source>code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>attempt %1: the arrangement logged is not one method %2 allows</source>
        <translation>Versuch %1: die protokollierte Verteilung ist keine, die Methode %2 erlaubt</translation>
    </message>
    <message>
        <source>%1: no abilities are logged; the dice give %2</source>
        <translation>%1: keine Attribute protokolliert; die Würfel ergeben %2</translation>
    </message>
    <message>
        <source>%1: the abilities logged (%2) are not what the dice give (%3)</source>
        <translation>%1: die protokollierten Attribute (%2) sind nicht, was die Würfel ergeben (%3)</translation>
    </message>
    <message>
        <source>%1: the percentile logged is %2; its die gives %3</source>
        <translation>%1: der protokollierte Prozentwert ist %2; sein Würfel ergibt %3</translation>
    </message>
    <message>
        <source>%1: an adjustment of %2 is logged; Constitution %3 gives %4</source>
        <translation>%1: ein Modifikator von %2 ist protokolliert; Konstitution %3 ergibt %4</translation>
    </message>
    <message>
        <source>%1: the hit points logged are %2; the rules give %3</source>
        <translation>%1: die protokollierten Trefferpunkte sind %2; die Regeln ergeben %3</translation>
    </message>
    <message>
        <source>%1: the gold logged is %2; the rules give %3</source>
        <translation>%1: das protokollierte Gold ist %2; die Regeln ergeben %3</translation>
    </message>
    <message>
        <source>%1: %2 is logged as %3; the step makes it %4</source>
        <translation>%1: %2 ist als %3 protokolliert; der Schritt macht daraus %4</translation>
    </message>
    <message>
        <source>attempt %1 was rolled by method %2 and relabelled method %3</source>
        <translation>Versuch %1 wurde nach Methode %2 gewürfelt und in Methode %3 umbenannt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Character sheet for an old-school fantasy role-playing game</source>
        <translation>Charakterbogen für ein Fantasy-Rollenspiel der alten Schule</translation>
    </message>
    <message>
        <source>could not read “%1”: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>--player names the player of one file; for several files, give each player once in --players &quot;A, B, …&quot;.</source>
        <translation>--player nennt den Spieler einer Datei; für mehrere Dateien jeden Spieler einmal in --players &quot;A, B, …&quot; angeben.</translation>
    </message>
    <message>
        <source>--player takes the player&apos;s name as the table spells it.</source>
        <translation>--player nimmt den Namen des Spielers, wie der Tisch ihn schreibt.</translation>
    </message>
    <message>
        <source>--players names %1 twice; each player has one character.</source>
        <translation>--players nennt %1 zweimal; jeder Spieler hat einen Charakter.</translation>
    </message>
    <message>
        <source>--player is the player of the file to check; name the file with --check FILE.</source>
        <translation>--player ist der Spieler der zu prüfenden Datei; die Datei mit --check DATEI nennen.</translation>
    </message>
    <message>
        <source>--players takes the players&apos; names as the table spells them, separated by commas.</source>
        <translation>--players nimmt die Namen der Spieler, wie der Tisch sie schreibt, durch Kommas getrennt.</translation>
    </message>
    <message>
        <source>--method and --largest-hit-dice are the table&apos;s rules to check a file by; name the file with --check FILE.</source>
        <translation>--method und --largest-hit-dice sind die Regeln des Tisches, nach denen eine Datei geprüft wird; die Datei mit --check DATEI nennen.</translation>
    </message>
    <message>
        <source>One rolling method at a time; &apos;%1&apos; is one too many.</source>
        <translation>Eine Würfelmethode auf einmal; &apos;%1&apos; ist eine zu viel.</translation>
    </message>
    <message>
        <source>--method takes a rolling method from I to VI, not &apos;%1&apos;.</source>
        <translation>--method nimmt eine Würfelmethode von I bis VI, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--party makes a party and --check checks files: one at a time.</source>
        <translation>--party erstellt eine Gruppe und --check prüft Dateien: eins nach dem anderen.</translation>
    </message>
    <message>
        <source>One table code at a time; &apos;%1&apos; is one too many.</source>
        <translation>Ein Tischcode auf einmal; &apos;%1&apos; ist einer zu viel.</translation>
    </message>
    <message>
        <source>--code is the table code to check a file with; name the file with --check FILE.</source>
        <translation>--code ist der Tischcode, mit dem eine Datei geprüft wird; die Datei mit --check DATEI nennen.</translation>
    </message>
    <message>
        <source>--check needs the table code to check with: --code CODE.</source>
        <translation>--check braucht den Tischcode zum Prüfen: --code CODE.</translation>
    </message>
    <message>
        <source>The table code is empty; --code takes the code the game master gave.</source>
        <translation>Der Tischcode ist leer; --code nimmt den Code, den die Spielleitung gegeben hat.</translation>
    </message>
    <message>
        <source>--party takes how many characters, 1 to 12, not &apos;%1&apos;.</source>
        <translation>--party nimmt die Zahl der Charaktere, 1 bis 12, nicht &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--players names whom each character is rolled for under a table code; give the code with --code CODE.</source>
        <translation>--players nennt, für wen jeder Charakter unter einem Tischcode gewürfelt wird; den Code mit --code CODE angeben.</translation>
    </message>
    <message>
        <source>--party needs the folder to write into: --out FOLDER.</source>
        <translation>--party braucht den Ordner, in den geschrieben wird: --out ORDNER.</translation>
    </message>
    <message>
        <source>A character sheet to open (*.quillmere).</source>
        <translation>Ein zu öffnender Charakterbogen (*.quillmere).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Check the rolls of a character file against a table code, print what holds and what does not, and exit: 0 when every roll holds, 1 when something does not, 2 when the file cannot be read.</source>
        <translation>Die Würfe einer Charakterdatei mit einem Tischcode prüfen, ausgeben, was hält und was nicht, und beenden: 0, wenn jeder Wurf hält, 1, wenn etwas nicht hält, 2, wenn die Datei nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datei</translation>
    </message>
    <message>
        <source>The table code the game master gave, to check with (with --check).</source>
        <translation>Der Tischcode der Spielleitung, mit dem geprüft wird (mit --check).</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>The rolling method the table plays, I to VI (with --check): a roll by another is a difference. Without it, the check names the method used.</source>
        <translation>Die Würfelmethode des Tisches, I bis VI (mit --check): Ein Wurf nach einer anderen ist eine Abweichung. Ohne sie nennt die Prüfung die verwendete Methode.</translation>
    </message>
    <message>
        <source>method</source>
        <translation>methode</translation>
    </message>
    <message>
        <source>The table takes hit dice at their largest (with --check); without it, hit dice are rolled.</source>
        <translation>Der Tisch nimmt Trefferwürfel mit ihrem Höchstwert (mit --check); ohne dies werden Trefferwürfel gewürfelt.</translation>
    </message>
    <message>
        <source>Make a party of N characters (1 to 12) with no window, each by the steps a player runs, and write one character file each and one PDF (a roster, then every record) into the folder --out names; with --code, each is rolled for its player in --players. Exit 0 when written, 2 when not.</source>
        <translation>Eine Gruppe von N Charakteren (1 bis 12) ohne Fenster erstellen, jeden mit den Schritten, die ein Spieler ausführt, und je eine Charakterdatei und ein PDF (eine Übersicht, dann jeden Bogen) in den Ordner schreiben, den --out nennt; mit --code wird jeder für seinen Spieler in --players gewürfelt. Beendet mit 0, wenn geschrieben, mit 2, wenn nicht.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>The players&apos; names, separated by commas: one for each character of --party (with --code), or the table&apos;s players with --check, each of whom has one file, checked for the name as spelt here.</source>
        <translation>Die Namen der Spieler, durch Kommas getrennt: einer für jeden Charakter von --party (mit --code) oder die Spieler des Tisches mit --check, von denen jeder eine Datei hat, die auf den hier geschriebenen Namen geprüft wird.</translation>
    </message>
    <message>
        <source>names</source>
        <translation>namen</translation>
    </message>
    <message>
        <source>The player&apos;s name as the table spells it (with --check FILE): the dice are made for it, and a sheet whose name is another does not hold.</source>
        <translation>Der Name des Spielers, wie der Tisch ihn schreibt (mit --check DATEI): Die Würfel werden für ihn gemacht, und ein Bogen mit einem anderen Namen hält nicht.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>The folder --party writes the party into.</source>
        <translation>Der Ordner, in den --party die Gruppe schreibt.</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>ordner</translation>
    </message>
    <message>
        <source>One file at a time; &apos;%1&apos; is one too many.</source>
        <translation>Eine Datei auf einmal; &apos;%1&apos; ist eine zu viel.</translation>
    </message>
    <message numerus="yes">
        <source>Made %1 of %n characters</source>
        <translation>
            <numerusform>%1 von %n Charakter erstellt</numerusform>
            <numerusform>%1 von %n Charakteren erstellt</numerusform>
        </translation>
    </message>
    <message>
        <source>could not write the party: %1.</source>
        <translation>die Gruppe konnte nicht geschrieben werden: %1.</translation>
    </message>
    <message>
        <source>The alignments the characters of --party take: &apos;any&apos; for any their class allows, evil ones too; without it, only good and neutral ones.</source>
        <translation>Die Gesinnungen, die die Charaktere von --party annehmen: &apos;any&apos; für jede, die ihre Klasse erlaubt, auch böse; ohne die Option nur gute und neutrale.</translation>
    </message>
    <message>
        <source>--alignments is for the characters of a party; make one with --party N.</source>
        <translation>--alignments gilt für die Charaktere einer Gruppe; erstellen Sie eine mit --party N.</translation>
    </message>
    <message>
        <source>--alignments takes &apos;any&apos; (any alignment the class allows), not &apos;%1&apos;; without it, a party takes good and neutral ones.</source>
        <translation>--alignments nimmt &apos;any&apos; (jede Gesinnung, die die Klasse erlaubt), nicht &apos;%1&apos;; ohne die Option nimmt eine Gruppe gute und neutrale.</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Quillmere characters</source>
        <translation>Quillmere-Charaktere</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF-Dokumente</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Quillmere could not %1: %2.</source>
        <translation>Quillmere konnte nicht %1: %2.</translation>
    </message>
    <message>
        <source>Open Character</source>
        <translation>Charakter öffnen</translation>
    </message>
    <message>
        <source>Save Character</source>
        <translation>Charakter speichern</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>The character in “%1” has changes that are not saved.</source>
        <translation>Der Charakter in „%1“ hat Änderungen, die nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>Do you want to save them?</source>
        <translation>Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>A character was kept when Quillmere last closed without it being saved.</source>
        <translation>Beim letzten Schließen von Quillmere wurde ein nicht gespeicherter Charakter aufbewahrt.</translation>
    </message>
    <message>
        <source>Recover it in place of this one, or discard it?</source>
        <translation>Ihn anstelle dieses Charakters wiederherstellen oder verwerfen?</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Table Code</source>
        <translation>Tischcode</translation>
    </message>
    <message>
        <source>Table &amp;code:</source>
        <translation>Tisch&amp;code:</translation>
    </message>
    <message>
        <source>Table code</source>
        <translation>Tischcode</translation>
    </message>
    <message>
        <source>Check Rolls</source>
        <translation>Würfe prüfen</translation>
    </message>
    <message>
        <source>Recomputes every roll logged for the character from the table code and the rules the table plays, and compares it with the sheet.</source>
        <translation>Berechnet jeden für den Charakter protokollierten Wurf aus dem Tischcode und den Regeln des Tisches neu und vergleicht ihn mit dem Bogen.</translation>
    </message>
    <message>
        <source>The table&apos;s rolling method</source>
        <translation>Die Würfelmethode des Tisches</translation>
    </message>
    <message>
        <source>Any (the check names the one used)</source>
        <translation>Beliebig (die Prüfung nennt die verwendete)</translation>
    </message>
    <message>
        <source>The table takes hit dice at their &amp;largest</source>
        <translation>Der Tisch nimmt Trefferwürfel mit ihrem &amp;Höchstwert</translation>
    </message>
    <message>
        <source>The player&apos;s name as the table spells it</source>
        <translation>Der Name des Spielers, wie der Tisch ihn schreibt</translation>
    </message>
    <message>
        <source>The sheet&apos;s own; for several files, “Ann, Bob”</source>
        <translation>Der des Bogens; für mehrere Dateien „Ann, Bob“</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>S&amp;pieler:</translation>
    </message>
    <message>
        <source>Rolling &amp;method:</source>
        <translation>Würfel&amp;methode:</translation>
    </message>
    <message>
        <source>Check &amp;Files…</source>
        <translation>&amp;Dateien prüfen…</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Dateien prüfen</translation>
    </message>
    <message>
        <source>New Party</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Makes a party of ready-made characters, each by the steps a player runs, and writes a character file each and one PDF with a roster into the folder. With a table code, each is rolled for its player.</source>
        <translation>Erstellt eine Gruppe fertiger Charaktere, jeden mit den Schritten, die ein Spieler ausführt, und schreibt je eine Charakterdatei und ein PDF mit einer Übersicht in den Ordner. Mit einem Tischcode wird jeder für seinen Spieler gewürfelt.</translation>
    </message>
    <message>
        <source>Characters</source>
        <translation>Charaktere</translation>
    </message>
    <message>
        <source>Rolling method</source>
        <translation>Würfelmethode</translation>
    </message>
    <message>
        <source>Players, separated by commas</source>
        <translation>Spieler, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>Ann, Bob, …</source>
        <translation>Ann, Bob, …</translation>
    </message>
    <message>
        <source>Hit dice at their &amp;largest</source>
        <translation>Trefferwürfel mit &amp;Höchstwert</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Durchsuchen…</translation>
    </message>
    <message>
        <source>C&amp;haracters:</source>
        <translation>C&amp;haraktere:</translation>
    </message>
    <message>
        <source>&amp;Players:</source>
        <translation>S&amp;pieler:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>The code your game master gives the table. While it is set, every die comes from it, made for the name in the Player box, so that the game master can check every roll. To leave it and roll with the clock again, choose Roll with the Clock.</source>
        <translation>Der Code, den die Spielleitung dem Tisch gibt. Solange er gesetzt ist, kommt jeder Würfel aus ihm, gemacht für den Namen im Feld Spieler, damit die Spielleitung jeden Wurf prüfen kann. Um ihn zu verlassen und wieder mit der Uhr zu würfeln, wählen Sie Mit der Uhr würfeln.</translation>
    </message>
    <message>
        <source>Roll with the C&amp;lock</source>
        <translation>Mit der &amp;Uhr würfeln</translation>
    </message>
    <message>
        <source>Player&apos;s Name</source>
        <translation>Name des Spielers</translation>
    </message>
    <message>
        <source>Under the table code, the dice are made for the player&apos;s name, as the game master will check it.

&amp;Player:</source>
        <translation>Unter dem Tischcode werden die Würfel für den Namen des Spielers gemacht, so wie die Spielleitung ihn prüfen wird.

S&amp;pieler:</translation>
    </message>
    <message>
        <source>Any &amp;alignment the class allows, evil ones too</source>
        <translation>Jede &amp;Gesinnung, die die Klasse erlaubt, auch böse</translation>
    </message>
    <message>
        <source>Any alignment the class allows</source>
        <translation>Jede Gesinnung, die die Klasse erlaubt</translation>
    </message>
    <message>
        <source>Without it, the characters take good and neutral alignments only.</source>
        <translation>Ohne dies nehmen die Charaktere nur gute und neutrale Gesinnungen an.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 points are not spent.</source>
        <translation>
            <numerusform>%n der %1 Punkte ist nicht vergeben.</numerusform>
            <numerusform>%n der %1 Punkte sind nicht vergeben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Leave them unspent, or go back and spend them?</source>
        <translation>Sollen sie unvergeben bleiben, oder gehen Sie zurück und vergeben sie?</translation>
    </message>
    <message>
        <source>&amp;Leave Unspent</source>
        <translation>&amp;Unvergeben lassen</translation>
    </message>
    <message>
        <source>&amp;Spend Them</source>
        <translation>&amp;Vergeben</translation>
    </message>
</context>
<context>
    <name>Field</name>
    <message>
        <source>STR</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>DEX</source>
        <translation>GE</translation>
    </message>
    <message>
        <source>Dexterity</source>
        <translation>Geschicklichkeit</translation>
    </message>
    <message>
        <source>CON</source>
        <translation>KO</translation>
    </message>
    <message>
        <source>Constitution</source>
        <translation>Konstitution</translation>
    </message>
    <message>
        <source>INT</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>Intelligence</source>
        <translation>Intelligenz</translation>
    </message>
    <message>
        <source>WIS</source>
        <translation>WE</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Weisheit</translation>
    </message>
    <message>
        <source>CHA</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>Charisma</source>
        <translation>Charisma</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>AN</translation>
    </message>
    <message>
        <source>Comeliness</source>
        <translation>Anmut</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Strength percentile</source>
        <translation>Stärke-Prozentwert</translation>
    </message>
    <message>
        <source>Hit Prob</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Hit probability adjustment</source>
        <translation>Trefferwurfmodifikator</translation>
    </message>
    <message>
        <source>Dam Adj</source>
        <translation>Schad. Mod.</translation>
    </message>
    <message>
        <source>Damage adjustment</source>
        <translation>Schadensmodifikator</translation>
    </message>
    <message>
        <source>Wgt Allow</source>
        <translation>Trag­last</translation>
    </message>
    <message>
        <source>Weight allowance</source>
        <translation>Zusätzliche Traglast</translation>
    </message>
    <message>
        <source>Max Press</source>
        <translation>Stem­men</translation>
    </message>
    <message>
        <source>Maximum press</source>
        <translation>Höchstes Stemmgewicht</translation>
    </message>
    <message>
        <source>Open Doors</source>
        <translation>Türen öffnen</translation>
    </message>
    <message>
        <source>Open doors, chances in 6</source>
        <translation>Türen öffnen, Chancen in 6</translation>
    </message>
    <message>
        <source>Bend Bars / Lift Gates</source>
        <translation>Gitter biegen / Tore heben</translation>
    </message>
    <message>
        <source>Bend bars / lift gates, percent</source>
        <translation>Gitter biegen / Tore heben, Prozent</translation>
    </message>
    <message>
        <source>Reac Adj</source>
        <translation>Reakt. Mod.</translation>
    </message>
    <message>
        <source>Reaction adjustment</source>
        <translation>Reaktionsmodifikator</translation>
    </message>
    <message>
        <source>Miss Atk Adj</source>
        <translation>Fernk. Mod.</translation>
    </message>
    <message>
        <source>Missile attack adjustment</source>
        <translation>Fernkampfmodifikator</translation>
    </message>
    <message>
        <source>Def Adj</source>
        <translation>Abw. Mod.</translation>
    </message>
    <message>
        <source>Defensive adjustment</source>
        <translation>Abwehrmodifikator</translation>
    </message>
    <message>
        <source>HP Adj</source>
        <translation>TP-Mod.</translation>
    </message>
    <message>
        <source>Hit point adjustment</source>
        <translation>Trefferpunktmodifikator</translation>
    </message>
    <message>
        <source>System Shock</source>
        <translation>System­schock</translation>
    </message>
    <message>
        <source>System shock survival, percent</source>
        <translation>Systemschock überleben, Prozent</translation>
    </message>
    <message>
        <source>Ress Surv</source>
        <translation>Wieder­beleb.</translation>
    </message>
    <message>
        <source>Resurrection survival, percent</source>
        <translation>Wiederbelebung überleben, Prozent</translation>
    </message>
    <message>
        <source>Pois Save</source>
        <translation>Gift­wurf</translation>
    </message>
    <message>
        <source>Poison saving throw adjustment</source>
        <translation>Rettungswurfmodifikator gegen Gift</translation>
    </message>
    <message>
        <source># of Lang</source>
        <translation>Anz. Spr.</translation>
    </message>
    <message>
        <source>Number of languages</source>
        <translation>Anzahl der Sprachen</translation>
    </message>
    <message>
        <source>Max Spell Lvl</source>
        <translation>Max. Grad</translation>
    </message>
    <message>
        <source>Maximum spell level</source>
        <translation>Höchster Zaubergrad</translation>
    </message>
    <message>
        <source>Chanc Lrn Sp</source>
        <translation>Zauber lernen</translation>
    </message>
    <message>
        <source>Chance to learn a spell, percent</source>
        <translation>Chance, einen Zauber zu lernen, Prozent</translation>
    </message>
    <message>
        <source>Max # Spells</source>
        <translation>Max. Zauber</translation>
    </message>
    <message>
        <source>Maximum number of spells per level</source>
        <translation>Höchstzahl der Zauber je Grad</translation>
    </message>
    <message>
        <source>Illusion Immunity</source>
        <translation>Illusions­immun</translation>
    </message>
    <message>
        <source>Immunity to illusions</source>
        <translation>Immunität gegen Illusionen</translation>
    </message>
    <message>
        <source>Race chosen</source>
        <translation>Rasse gewählt</translation>
    </message>
    <message>
        <source>Accepted race</source>
        <translation>Angenommene Rasse</translation>
    </message>
    <message>
        <source>Class chosen</source>
        <translation>Klasse gewählt</translation>
    </message>
    <message>
        <source>Accepted class</source>
        <translation>Angenommene Klasse</translation>
    </message>
    <message>
        <source>Class category</source>
        <translation>Klassenkategorie</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rasse</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Hit Points</source>
        <translation>Treffer­punkte</translation>
    </message>
    <message>
        <source>Hit points, rolled or typed in</source>
        <translation>Trefferpunkte, gewürfelt oder eingetippt</translation>
    </message>
    <message>
        <source>Gold Pieces</source>
        <translation>Gold­stücke</translation>
    </message>
    <message>
        <source>Gold pieces, rolled or typed in</source>
        <translation>Goldstücke, gewürfelt oder eingetippt</translation>
    </message>
    <message>
        <source>Character Name</source>
        <translation>Name des Charakters</translation>
    </message>
    <message>
        <source>Character name</source>
        <translation>Name des Charakters</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Gesinnung</translation>
    </message>
    <message>
        <source>Paralyzation, Poison or Death Magic</source>
        <translation>Lähmung, Gift oder Todesmagie</translation>
    </message>
    <message>
        <source>Rod, Staff or Wand</source>
        <translation>Stab, Stecken oder Zauberstab</translation>
    </message>
    <message>
        <source>Petrification or Polymorph</source>
        <translation>Versteinerung oder Verwandlung</translation>
    </message>
    <message>
        <source>Breath Weapon</source>
        <translation>Odem­waffe</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Racial Bonus</source>
        <translation>Rassenbonus</translation>
    </message>
    <message>
        <source>Racial saving throw bonus</source>
        <translation>Rettungswurfbonus der Rasse</translation>
    </message>
    <message>
        <source>THAC0</source>
        <translation>ETW0</translation>
    </message>
    <message>
        <source>THAC0, to hit armour class 0</source>
        <translation>ETW0, um Rüstungsklasse 0 zu treffen</translation>
    </message>
    <message>
        <source>Hit points and gold rolled</source>
        <translation>Trefferpunkte und Gold gewürfelt</translation>
    </message>
    <message>
        <source>Hit point roll</source>
        <translation>Trefferpunktwurf</translation>
    </message>
    <message>
        <source>Gold roll</source>
        <translation>Goldwurf</translation>
    </message>
    <message>
        <source>Rolling method</source>
        <translation>Würfelmethode</translation>
    </message>
    <message>
        <source>Maximum level</source>
        <translation>Höchststufe</translation>
    </message>
    <message>
        <source>Armour class (no armour)</source>
        <translation>Rüstungsklasse (ohne Rüstung)</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Movement rate</source>
        <translation>Bewegungsrate</translation>
    </message>
    <message>
        <source>Weapon slots</source>
        <translation>Waffenplätze</translation>
    </message>
    <message>
        <source>Weapon proficiency slots</source>
        <translation>Plätze für Waffenfertigkeiten</translation>
    </message>
    <message>
        <source>Nonweapon slots</source>
        <translation>Fertigkeitsplätze</translation>
    </message>
    <message>
        <source>Nonweapon proficiency slots</source>
        <translation>Plätze für allgemeine Fertigkeiten</translation>
    </message>
    <message>
        <source>Pick Pockets, points added</source>
        <translation>Taschendiebstahl, Punkte dazu</translation>
    </message>
    <message>
        <source>Open Locks, points added</source>
        <translation>Schlösser öffnen, Punkte dazu</translation>
    </message>
    <message>
        <source>Find/Remove Traps, points added</source>
        <translation>Fallen finden/entschärfen, Punkte dazu</translation>
    </message>
    <message>
        <source>Move Silently, points added</source>
        <translation>Leise bewegen, Punkte dazu</translation>
    </message>
    <message>
        <source>Hide in Shadows, points added</source>
        <translation>In Schatten verstecken, Punkte dazu</translation>
    </message>
    <message>
        <source>Detect Noise, points added</source>
        <translation>Geräusche hören, Punkte dazu</translation>
    </message>
    <message>
        <source>Climb Walls, points added</source>
        <translation>Wände erklettern, Punkte dazu</translation>
    </message>
    <message>
        <source>Read Languages, points added</source>
        <translation>Sprachen lesen, Punkte dazu</translation>
    </message>
    <message>
        <source>Pick Pockets</source>
        <translation>Taschendiebstahl</translation>
    </message>
    <message>
        <source>Pick Pockets, percent</source>
        <translation>Taschendiebstahl, Prozent</translation>
    </message>
    <message>
        <source>Open Locks</source>
        <translation>Schlösser öffnen</translation>
    </message>
    <message>
        <source>Open Locks, percent</source>
        <translation>Schlösser öffnen, Prozent</translation>
    </message>
    <message>
        <source>Find/Remove Traps</source>
        <translation>Fallen finden/entschärfen</translation>
    </message>
    <message>
        <source>Find/Remove Traps, percent</source>
        <translation>Fallen finden/entschärfen, Prozent</translation>
    </message>
    <message>
        <source>Move Silently</source>
        <translation>Leise bewegen</translation>
    </message>
    <message>
        <source>Move Silently, percent</source>
        <translation>Leise bewegen, Prozent</translation>
    </message>
    <message>
        <source>Hide in Shadows</source>
        <translation>In Schatten verstecken</translation>
    </message>
    <message>
        <source>Hide in Shadows, percent</source>
        <translation>In Schatten verstecken, Prozent</translation>
    </message>
    <message>
        <source>Detect Noise</source>
        <translation>Geräusche hören</translation>
    </message>
    <message>
        <source>Detect Noise, percent</source>
        <translation>Geräusche hören, Prozent</translation>
    </message>
    <message>
        <source>Climb Walls</source>
        <translation>Wände erklettern</translation>
    </message>
    <message>
        <source>Climb Walls, percent</source>
        <translation>Wände erklettern, Prozent</translation>
    </message>
    <message>
        <source>Read Languages</source>
        <translation>Sprachen lesen</translation>
    </message>
    <message>
        <source>Read Languages, percent</source>
        <translation>Sprachen lesen, Prozent</translation>
    </message>
    <message>
        <source>Race step</source>
        <translation>Rassenschritt</translation>
    </message>
    <message>
        <source>Class step</source>
        <translation>Klassenschritt</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
</context>
<context>
    <name>HelpBoxes</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>About Quillmere</source>
        <translation>Über Quillmere</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quillmere %1&lt;/h3&gt;&lt;p&gt;A character sheet for an old-school fantasy role-playing game: it rolls the abilities, shows what the game&apos;s tables derive from them and applies the chosen race and class.&lt;/p&gt;&lt;p&gt;Free software under the GNU General Public License, version 3 or later.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quillmere %1&lt;/h3&gt;&lt;p&gt;Ein Charakterbogen für ein Fantasy-Rollenspiel der alten Schule: Er würfelt die Attribute aus, zeigt, was die Tabellen des Spiels daraus ableiten, und wendet die gewählte Rasse und Klasse an.&lt;/p&gt;&lt;p&gt;Freie Software unter der GNU General Public License, Version 3 oder später.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Log</name>
    <message>
        <source>once</source>
        <translation>einmal</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>zweimal</translation>
    </message>
    <message>
        <source>th</source>
        <translation>.</translation>
    </message>
    <message>
        <source>st</source>
        <translation>.</translation>
    </message>
    <message>
        <source>nd</source>
        <translation>.</translation>
    </message>
    <message>
        <source>rd</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Abilities</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Strength percentile</source>
        <translation>Stärke-Prozentwert</translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation>Trefferpunkte</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Zurückgenommen</translation>
    </message>
    <message>
        <source>Redone</source>
        <translation>Wiederholt</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rasse</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Thieving points</source>
        <translation>Diebespunkte</translation>
    </message>
    <message>
        <source>No rolls logged.</source>
        <translation>Keine Würfe protokolliert.</translation>
    </message>
    <message>
        <source>%1 not rolled</source>
        <translation>%1 nicht gewürfelt</translation>
    </message>
    <message>
        <source>%1 rolled %2, none on the sheet</source>
        <translation>%1 %2 gewürfelt, keiner auf dem Bogen</translation>
    </message>
    <message>
        <source>%1 rolled once</source>
        <translation>%1 einmal gewürfelt</translation>
    </message>
    <message>
        <source>%1 rolled %2 (the %3 is on the sheet)</source>
        <translation>%1 %2 gewürfelt (der %3 steht auf dem Bogen)</translation>
    </message>
    <message>
        <source>%1; %2.</source>
        <translation>%1; %2.</translation>
    </message>
    <message>
        <source>hit points and gold</source>
        <translation>Trefferpunkte und Gold</translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n-mal</numerusform>
            <numerusform>%n-mal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start a new character in this window</source>
        <translation>Einen neuen Charakter in diesem Fenster beginnen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open a saved character</source>
        <translation>Einen gespeicherten Charakter öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Recover &amp;Last Character…</source>
        <translation>&amp;Letzten Charakter wiederherstellen…</translation>
    </message>
    <message>
        <source>Bring back the character kept when Quillmere last closed without saving it</source>
        <translation>Den Charakter zurückholen, der beim letzten Schließen von Quillmere ungespeichert aufbewahrt wurde</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the character to its file</source>
        <translation>Den Charakter in seine Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save the character to a file of your choice</source>
        <translation>Den Charakter in eine Datei Ihrer Wahl speichern</translation>
    </message>
    <message>
        <source>&amp;Export as PDF…</source>
        <translation>Als PDF &amp;exportieren…</translation>
    </message>
    <message>
        <source>Write the character&apos;s record as a one-page PDF</source>
        <translation>Den Charakterbogen als einseitiges PDF schreiben</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <source>See the character&apos;s record as it will be printed</source>
        <translation>Den Charakterbogen so sehen, wie er gedruckt wird</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print the character&apos;s record on one page</source>
        <translation>Den Charakterbogen auf einer Seite drucken</translation>
    </message>
    <message>
        <source>New Part&amp;y…</source>
        <translation>Neue &amp;Gruppe…</translation>
    </message>
    <message>
        <source>Make a party of ready-made characters, with their files and a roster</source>
        <translation>Eine Gruppe fertiger Charaktere mit ihren Dateien und einer Übersicht erstellen</translation>
    </message>
    <message>
        <source>&amp;Check Rolls…</source>
        <translation>Würfe &amp;prüfen…</translation>
    </message>
    <message>
        <source>Recompute every logged roll from the table code and compare it with the sheet</source>
        <translation>Jeden protokollierten Wurf aus dem Tischcode neu berechnen und mit dem Bogen vergleichen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close the character and end Quillmere</source>
        <translation>Den Charakter schließen und Quillmere beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Take back the last step, edit or opened file</source>
        <translation>Den letzten Schritt, die letzte Änderung oder die geöffnete Datei zurücknehmen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Make again what was taken back</source>
        <translation>Das Zurückgenommene wiederholen</translation>
    </message>
    <message>
        <source>Copy Character as &amp;Text</source>
        <translation>Charakter als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>Copy the character&apos;s record as text in aligned columns</source>
        <translation>Den Charakterbogen als Text in ausgerichteten Spalten kopieren</translation>
    </message>
    <message>
        <source>Copy Character as &amp;Markdown</source>
        <translation>Charakter als &amp;Markdown kopieren</translation>
    </message>
    <message>
        <source>Copy the character&apos;s record as Markdown tables</source>
        <translation>Den Charakterbogen als Markdown-Tabellen kopieren</translation>
    </message>
    <message>
        <source>&amp;Character</source>
        <translation>&amp;Charakter</translation>
    </message>
    <message>
        <source>Thie&amp;ving Skills…</source>
        <translation>&amp;Diebesfähigkeiten…</translation>
    </message>
    <message>
        <source>Share out a thief&apos;s or bard&apos;s skill points</source>
        <translation>Die Fertigkeitspunkte eines Diebes oder Barden verteilen</translation>
    </message>
    <message>
        <source>Rolling &amp;Method</source>
        <translation>Würfel&amp;methode</translation>
    </message>
    <message>
        <source>&amp;Table Code…</source>
        <translation>&amp;Tischcode…</translation>
    </message>
    <message>
        <source>Roll with the game master&apos;s code, so every roll can be checked</source>
        <translation>Mit dem Code der Spielleitung würfeln, damit jeder Wurf geprüft werden kann</translation>
    </message>
    <message>
        <source>Roll Histor&amp;y</source>
        <translation>Würfel&amp;verlauf</translation>
    </message>
    <message>
        <source>Every roll made for this character, newest last</source>
        <translation>Jeder Wurf für diesen Charakter, der neueste zuletzt</translation>
    </message>
    <message>
        <source>Hit Dice at Their &amp;Largest</source>
        <translation>Trefferwürfel mit &amp;Höchstwert</translation>
    </message>
    <message>
        <source>Take each hit die at its largest instead of rolling it</source>
        <translation>Jeden Trefferwürfel mit seinem Höchstwert nehmen, statt ihn zu würfeln</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Quillmere</source>
        <translation>Über &amp;Quillmere</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über Q&amp;t</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Methods</name>
    <message>
        <source>I: 3d6 for each ability, in order</source>
        <translation>I: 3W6 für jedes Attribut, der Reihe nach</translation>
    </message>
    <message>
        <source>II: 3d6 twice for each ability, the better kept</source>
        <translation>II: 3W6 zweimal für jedes Attribut, der bessere zählt</translation>
    </message>
    <message>
        <source>III: 3d6 six times, arranged</source>
        <translation>III: 3W6 sechsmal, frei verteilt</translation>
    </message>
    <message>
        <source>IV: 3d6 twelve times, six kept and arranged</source>
        <translation>IV: 3W6 zwölfmal, sechs behalten und verteilt</translation>
    </message>
    <message>
        <source>V: 4d6, lowest dropped, arranged</source>
        <translation>V: 4W6, der niedrigste fällt weg, verteilt</translation>
    </message>
    <message>
        <source>VI: every ability 8, 7d6 added as you choose</source>
        <translation>VI: jedes Attribut 8, 7W6 nach Wahl dazu</translation>
    </message>
</context>
<context>
    <name>Names</name>
    <message>
        <source>Lawful Good</source>
        <translation>Rechtschaffen gut</translation>
    </message>
    <message>
        <source>Neutral Good</source>
        <translation>Neutral gut</translation>
    </message>
    <message>
        <source>Chaotic Good</source>
        <translation>Chaotisch gut</translation>
    </message>
    <message>
        <source>Lawful Neutral</source>
        <translation>Rechtschaffen neutral</translation>
    </message>
    <message>
        <source>True Neutral</source>
        <translation>Absolut neutral</translation>
    </message>
    <message>
        <source>Chaotic Neutral</source>
        <translation>Chaotisch neutral</translation>
    </message>
    <message>
        <source>Lawful Evil</source>
        <translation>Rechtschaffen böse</translation>
    </message>
    <message>
        <source>Neutral Evil</source>
        <translation>Neutral böse</translation>
    </message>
    <message>
        <source>Chaotic Evil</source>
        <translation>Chaotisch böse</translation>
    </message>
    <message>
        <source>Dwarf</source>
        <translation>Zwerg</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Elf</translation>
    </message>
    <message>
        <source>Gnome</source>
        <translation>Gnom</translation>
    </message>
    <message>
        <source>Half-elf</source>
        <translation>Halbelf</translation>
    </message>
    <message>
        <source>Halfling</source>
        <translation>Halbling</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Fighter</source>
        <translation>Kämpfer</translation>
    </message>
    <message>
        <source>Mage</source>
        <translation>Magier</translation>
    </message>
    <message>
        <source>Thief</source>
        <translation>Dieb</translation>
    </message>
    <message>
        <source>Cleric</source>
        <translation>Kleriker</translation>
    </message>
    <message>
        <source>Ranger</source>
        <translation>Waldläufer</translation>
    </message>
    <message>
        <source>Illusionist</source>
        <translation>Illusionist</translation>
    </message>
    <message>
        <source>Druid</source>
        <translation>Druide</translation>
    </message>
    <message>
        <source>Bard</source>
        <translation>Barde</translation>
    </message>
    <message>
        <source>Paladin</source>
        <translation>Paladin</translation>
    </message>
    <message>
        <source>Fighter/Thief</source>
        <translation>Kämpfer/Dieb</translation>
    </message>
    <message>
        <source>Fighter/Cleric</source>
        <translation>Kämpfer/Kleriker</translation>
    </message>
    <message>
        <source>Fighter/Mage</source>
        <translation>Kämpfer/Magier</translation>
    </message>
    <message>
        <source>Mage/Thief</source>
        <translation>Magier/Dieb</translation>
    </message>
    <message>
        <source>Fighter/Mage/Thief</source>
        <translation>Kämpfer/Magier/Dieb</translation>
    </message>
    <message>
        <source>Fighter/Illusionist</source>
        <translation>Kämpfer/Illusionist</translation>
    </message>
    <message>
        <source>Cleric/Illusionist</source>
        <translation>Kleriker/Illusionist</translation>
    </message>
    <message>
        <source>Cleric/Thief</source>
        <translation>Kleriker/Dieb</translation>
    </message>
    <message>
        <source>Illusionist/Thief</source>
        <translation>Illusionist/Dieb</translation>
    </message>
    <message>
        <source>Cleric/Ranger</source>
        <translation>Kleriker/Waldläufer</translation>
    </message>
    <message>
        <source>Cleric/Mage</source>
        <translation>Kleriker/Magier</translation>
    </message>
    <message>
        <source>Fighter/Mage/Cleric</source>
        <translation>Kämpfer/Magier/Kleriker</translation>
    </message>
    <message>
        <source>Pick Pockets</source>
        <translation>Taschendiebstahl</translation>
    </message>
    <message>
        <source>Open Locks</source>
        <translation>Schlösser öffnen</translation>
    </message>
    <message>
        <source>Find/Remove Traps</source>
        <translation>Fallen finden/entschärfen</translation>
    </message>
    <message>
        <source>Move Silently</source>
        <translation>Leise bewegen</translation>
    </message>
    <message>
        <source>Hide in Shadows</source>
        <translation>In Schatten verstecken</translation>
    </message>
    <message>
        <source>Detect Noise</source>
        <translation>Geräusche hören</translation>
    </message>
    <message>
        <source>Climb Walls</source>
        <translation>Wände erklettern</translation>
    </message>
    <message>
        <source>Read Languages</source>
        <translation>Sprachen lesen</translation>
    </message>
    <message>
        <source>Select Race</source>
        <translation>Rasse wählen</translation>
    </message>
    <message>
        <source>Select Class</source>
        <translation>Klasse wählen</translation>
    </message>
    <message>
        <source>Select Alignment</source>
        <translation>Gesinnung wählen</translation>
    </message>
</context>
<context>
    <name>PartyCheck</name>
    <message>
        <source>the sheet&apos;s player %1 is none of the table&apos;s players (%2)</source>
        <translation>der Spieler %1 des Bogens ist keiner der Spieler des Tisches (%2)</translation>
    </message>
    <message>
        <source>%1 files are made for the player %2, who plays one character: %3</source>
        <translation>%1 Dateien sind für den Spieler %2 gemacht, der einen Charakter spielt: %3</translation>
    </message>
    <message>
        <source>%1 (not read)</source>
        <translation>%1 (nicht gelesen)</translation>
    </message>
    <message>
        <source>%1 of %2 characters hold</source>
        <translation>%1 von %2 Charakteren halten</translation>
    </message>
    <message>
        <source>; %1 does not</source>
        <translation>; %1 nicht</translation>
    </message>
    <message>
        <source>; %1 and %2 do not</source>
        <translation>; %1 und %2 nicht</translation>
    </message>
    <message>
        <source>; no file is made for %1</source>
        <translation>; für %1 ist keine Datei gemacht</translation>
    </message>
</context>
<context>
    <name>PartyFiles</name>
    <message>
        <source>A party of %1, rolled by method %2</source>
        <translation>Eine Gruppe von %1, gewürfelt nach Methode %2</translation>
    </message>
    <message>
        <source>Rolled with the table code whose fingerprint is %1; every roll can be checked.</source>
        <translation>Gewürfelt mit dem Tischcode mit dem Fingerabdruck %1; jeder Wurf kann geprüft werden.</translation>
    </message>
    <message>
        <source>Hit dice at their largest.</source>
        <translation>Trefferwürfel mit Höchstwert.</translation>
    </message>
    <message>
        <source>the folder “%1” could not be made</source>
        <translation>der Ordner „%1“ konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>two characters would have the same file name</source>
        <translation>zwei Charaktere hätten denselben Dateinamen</translation>
    </message>
    <message>
        <source>“%1” is there already, and nothing is written over</source>
        <translation>„%1“ gibt es schon, und nichts wird überschrieben</translation>
    </message>
    <message>
        <source>Any alignment the class allows, evil ones too.</source>
        <translation>Jede Gesinnung, die die Klasse erlaubt, auch böse.</translation>
    </message>
</context>
<context>
    <name>PartyMaker</name>
    <message>
        <source>a warrior</source>
        <translation>ein Krieger</translation>
    </message>
    <message>
        <source>a priest</source>
        <translation>ein Priester</translation>
    </message>
    <message>
        <source>a rogue</source>
        <translation>ein Schurke</translation>
    </message>
    <message>
        <source>a wizard</source>
        <translation>ein Zauberkundiger</translation>
    </message>
    <message>
        <source>A party is of 1 to %1 characters, not %2.</source>
        <translation>Eine Gruppe hat 1 bis %1 Charaktere, nicht %2.</translation>
    </message>
    <message>
        <source>Under a table code each character is rolled for its player: %1 characters need %1 players&apos; names, and %2 were given.</source>
        <translation>Unter einem Tischcode wird jeder Charakter für seinen Spieler gewürfelt: %1 Charaktere brauchen die Namen von %1 Spielern, und %2 wurden genannt.</translation>
    </message>
    <message>
        <source>could not be %1: no race and class of that group meets the rolls</source>
        <translation>konnte nicht %1 werden: keine Rasse und Klasse dieser Gruppe passt zu den Würfen</translation>
    </message>
    <message>
        <source>no race and class meets the rolls</source>
        <translation>keine Rasse und Klasse passt zu den Würfen</translation>
    </message>
</context>
<context>
    <name>PartyOrder</name>
    <message>
        <source>Choose the folder to write the party into.</source>
        <translation>Wählen Sie den Ordner, in den die Gruppe geschrieben wird.</translation>
    </message>
</context>
<context>
    <name>PlayerNameWords</name>
    <message>
        <source>the player&apos;s name holds a control character, %1</source>
        <translation>der Name des Spielers enthält ein Steuerzeichen, %1</translation>
    </message>
    <message>
        <source>the player&apos;s name holds a space that is not a plain one, %1</source>
        <translation>der Name des Spielers enthält ein Leerzeichen, das kein einfaches ist, %1</translation>
    </message>
    <message>
        <source>the player&apos;s name holds a blank that is not a space, %1</source>
        <translation>der Name des Spielers enthält einen Leerraum, der kein Leerzeichen ist, %1</translation>
    </message>
    <message>
        <source>the player&apos;s name holds an invisible character, %1</source>
        <translation>der Name des Spielers enthält ein unsichtbares Zeichen, %1</translation>
    </message>
    <message>
        <source>the player&apos;s name is longer than the %1 characters a name is read to</source>
        <translation>der Name des Spielers ist länger als die %1 Zeichen, bis zu denen ein Name gelesen wird</translation>
    </message>
    <message>
        <source>the player&apos;s name holds two spaces in a row</source>
        <translation>der Name des Spielers enthält zwei Leerzeichen hintereinander</translation>
    </message>
    <message>
        <source>the player&apos;s name mixes %1 and %2 letters</source>
        <translation>der Name des Spielers mischt %1 und %2 Buchstaben</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>the sheet&apos;s player %1 is not %2 as the table spells it</source>
        <translation>der Spieler %1 des Bogens ist nicht %2, wie der Tisch ihn schreibt</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>“%1…” (cut at %2 characters)</source>
        <translation>„%1…“ (nach %2 Zeichen gekürzt)</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
</context>
<context>
    <name>Plurals</name>
    <message>
        <source>Elves</source>
        <translation>Elfen</translation>
    </message>
    <message>
        <source>Gnomes</source>
        <translation>Gnome</translation>
    </message>
    <message>
        <source>Half-elves</source>
        <translation>Halbelfen</translation>
    </message>
    <message>
        <source>Halflings</source>
        <translation>Halblinge</translation>
    </message>
    <message>
        <source>Humans</source>
        <translation>Menschen</translation>
    </message>
    <message>
        <source>Fighters</source>
        <translation>Kämpfer</translation>
    </message>
    <message>
        <source>Paladins</source>
        <translation>Paladine</translation>
    </message>
    <message>
        <source>Rangers</source>
        <translation>Waldläufer</translation>
    </message>
    <message>
        <source>Clerics</source>
        <translation>Kleriker</translation>
    </message>
    <message>
        <source>Druids</source>
        <translation>Druiden</translation>
    </message>
    <message>
        <source>Mages</source>
        <translation>Magier</translation>
    </message>
    <message>
        <source>Illusionists</source>
        <translation>Illusionisten</translation>
    </message>
    <message>
        <source>Thieves</source>
        <translation>Diebe</translation>
    </message>
    <message>
        <source>Bards</source>
        <translation>Barden</translation>
    </message>
    <message>
        <source>Dwarves</source>
        <translation>Zwerge</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Character record</source>
        <translation>Charakterbogen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Saving Throws</source>
        <translation>Rettungswürfe</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>accepted</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>At First Level</source>
        <translation>Auf der ersten Stufe</translation>
    </message>
    <message>
        <source>Thieving Skills, percent</source>
        <translation>Diebesfähigkeiten, Prozent</translation>
    </message>
    <message>
        <source>Roll log</source>
        <translation>Würfelprotokoll</translation>
    </message>
    <message>
        <source>Ability</source>
        <translation>Attribut</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>RecordOutput</name>
    <message>
        <source>Character</source>
        <translation>Charakter</translation>
    </message>
    <message>
        <source>export “%1”</source>
        <translation>„%1“ exportieren</translation>
    </message>
    <message>
        <source>print the character</source>
        <translation>den Charakter drucken</translation>
    </message>
    <message>
        <source>Exported the record to “%1”.</source>
        <translation>Der Bogen wurde nach „%1“ exportiert.</translation>
    </message>
    <message>
        <source>Sent the record to the printer.</source>
        <translation>Der Bogen wurde an den Drucker geschickt.</translation>
    </message>
    <message>
        <source>Copied the record as text.</source>
        <translation>Der Bogen wurde als Text kopiert.</translation>
    </message>
    <message>
        <source>Copied the record as Markdown.</source>
        <translation>Der Bogen wurde als Markdown kopiert.</translation>
    </message>
</context>
<context>
    <name>RecordPage</name>
    <message>
        <source>the page could not be drawn</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Gruppe</translation>
    </message>
</context>
<context>
    <name>RollCommands</name>
    <message>
        <source>Making the party…</source>
        <translation>Die Gruppe wird erstellt…</translation>
    </message>
    <message>
        <source>No table code: the dice roll with the clock.</source>
        <translation>Kein Tischcode: Die Würfel rollen mit der Uhr.</translation>
    </message>
    <message>
        <source>Could not be read: %1.</source>
        <translation>Konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Check Files</source>
        <translation>Dateien prüfen</translation>
    </message>
    <message>
        <source>Check Rolls</source>
        <translation>Würfe prüfen</translation>
    </message>
    <message>
        <source>make the party</source>
        <translation>die Gruppe erstellen</translation>
    </message>
    <message>
        <source>no folder was given to write it into</source>
        <translation>es wurde kein Ordner angegeben, in den sie geschrieben wird</translation>
    </message>
    <message>
        <source>The party is in “%1”:</source>
        <translation>Die Gruppe ist in „%1“:</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>New Party</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Table code set: every roll from the next one on comes from it.</source>
        <translation>Tischcode gesetzt: Jeder Wurf ab dem nächsten kommt aus ihm.</translation>
    </message>
</context>
<context>
    <name>RollHistory</name>
    <message>
        <source>%1: %2, attempt %3</source>
        <translation>%1: %2, Versuch %3</translation>
    </message>
    <message>
        <source>%1 (cancelled)</source>
        <translation>%1 (abgebrochen)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>d%1: %2</source>
        <translation>W%1: %2</translation>
    </message>
    <message>
        <source> (at their largest)</source>
        <translation> (mit Höchstwert)</translation>
    </message>
    <message>
        <source>table code, from draw %1</source>
        <translation>Tischcode, ab Zug %1</translation>
    </message>
    <message>
        <source>clock: cannot be checked</source>
        <translation>Uhr: nicht prüfbar</translation>
    </message>
    <message>
        <source>Roll History</source>
        <translation>Würfelverlauf</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Wofür</translation>
    </message>
    <message>
        <source>Attempt</source>
        <translation>Versuch</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Rolled by</source>
        <translation>Gewürfelt mit</translation>
    </message>
    <message>
        <source>Rolls, newest last</source>
        <translation>Würfe, der neueste zuletzt</translation>
    </message>
</context>
<context>
    <name>Roster</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rasse</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Gesinnung</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>TP</translation>
    </message>
    <message>
        <source>AC</source>
        <translation>RK</translation>
    </message>
    <message>
        <source>THAC0</source>
        <translation>ETW0</translation>
    </message>
    <message>
        <source>Str</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Dex</source>
        <translation>Ge</translation>
    </message>
    <message>
        <source>Con</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>Int</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Wis</source>
        <translation>We</translation>
    </message>
    <message>
        <source>Cha</source>
        <translation>Ch</translation>
    </message>
    <message>
        <source>Para.</source>
        <translation>Lähm.</translation>
    </message>
    <message>
        <source>Rod</source>
        <translation>Stab</translation>
    </message>
    <message>
        <source>Petr.</source>
        <translation>Verst.</translation>
    </message>
    <message>
        <source>Breath</source>
        <translation>Odem</translation>
    </message>
    <message>
        <source>Spell</source>
        <translation>Zauber</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Paladins must be Lawful Good.</source>
        <translation>Paladine müssen rechtschaffen gut sein.</translation>
    </message>
    <message>
        <source>Rangers must be good: Lawful Good, Neutral Good or Chaotic Good.</source>
        <translation>Waldläufer müssen gut sein: rechtschaffen gut, neutral gut oder chaotisch gut.</translation>
    </message>
    <message>
        <source>Druids must be True Neutral.</source>
        <translation>Druiden müssen absolut neutral sein.</translation>
    </message>
    <message>
        <source>Bards must be neutral: Neutral Good, Lawful Neutral, True Neutral, Chaotic Neutral or Neutral Evil.</source>
        <translation>Barden müssen neutral sein: neutral gut, rechtschaffen neutral, absolut neutral, chaotisch neutral oder neutral böse.</translation>
    </message>
    <message>
        <source>Thieves cannot be Lawful Good.</source>
        <translation>Diebe können nicht rechtschaffen gut sein.</translation>
    </message>
    <message>
        <source>%1 cannot take several classes.</source>
        <translation>%1 können nicht mehrere Klassen haben.</translation>
    </message>
    <message>
        <source>%1 cannot be %2.</source>
        <translation>%1 können keine %2 sein.</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>unbegrenzt</translation>
    </message>
</context>
<context>
    <name>SheetView</name>
    <message>
        <source>Character Statistics</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Step One: Click - - - - &gt;</source>
        <translation>Schritt eins: Klicken - - - &gt;</translation>
    </message>
    <message>
        <source>Step Two: Choose a race and Click - - - - &gt;</source>
        <translation>Schritt zwei: Rasse wählen und klicken - - &gt;</translation>
    </message>
    <message>
        <source>Step Three: Choose a class and Click - - &gt;</source>
        <translation>Schritt drei: Klasse wählen und klicken - &gt;</translation>
    </message>
    <message>
        <source>Saving Throws</source>
        <translation>Rettungswürfe</translation>
    </message>
    <message>
        <source>Step Four: Click - - - - &gt;</source>
        <translation>Schritt vier: Klicken - - - &gt;</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>Thieving Skills</source>
        <translation>Diebesfähigkeiten</translation>
    </message>
    <message>
        <source>Thieving Skills…</source>
        <translation>Diebesfähigkeiten…</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>&amp;Race</source>
        <translation>&amp;Rasse</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Gesinnung</translation>
    </message>
    <message>
        <source>Character &amp;Name</source>
        <translation>Charakter&amp;name</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>S&amp;pieler</translation>
    </message>
</context>
<context>
    <name>SheetWindow</name>
    <message>
        <source>&amp;Generate Statistics</source>
        <translation>&amp;Attribute auswürfeln</translation>
    </message>
    <message>
        <source>Roll the seven abilities for a new character</source>
        <translation>Die sieben Attribute für einen neuen Charakter würfeln</translation>
    </message>
    <message>
        <source>&amp;Racial Adjustment</source>
        <translation>&amp;Rassenanpassung</translation>
    </message>
    <message>
        <source>Apply the chosen race&apos;s ability changes if its minimums are met</source>
        <translation>Die Attributsänderungen der gewählten Rasse anwenden, wenn ihre Mindestwerte erfüllt sind</translation>
    </message>
    <message>
        <source>&amp;Class Adjustment</source>
        <translation>&amp;Klassenanpassung</translation>
    </message>
    <message>
        <source>Apply what the chosen class adds, and lock a fighter, paladin or ranger that meets its minimums</source>
        <translation>Anwenden, was die gewählte Klasse hinzufügt, und einen Kämpfer, Paladin oder Waldläufer festlegen, der seine Mindestwerte erfüllt</translation>
    </message>
    <message>
        <source>Roll &amp;Hit Points and Gold</source>
        <translation>&amp;Trefferpunkte und Gold würfeln</translation>
    </message>
    <message>
        <source>Roll the first-level hit points and starting gold of the chosen class</source>
        <translation>Die Trefferpunkte der ersten Stufe und das Startgold der gewählten Klasse würfeln</translation>
    </message>
</context>
<context>
    <name>StepReport</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 %2 or more (has %3)</source>
        <translation>%1 %2 oder mehr (hat %3)</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keinen</translation>
    </message>
    <message>
        <source>needs </source>
        <translation>braucht </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 is not one of the %2; %3.</source>
        <translation>%1 ist keine der %2; %3.</translation>
    </message>
    <message>
        <source>%1; saving throws %2, THAC0 %3.</source>
        <translation>%1; Rettungswürfe %2, ETW0 %3.</translation>
    </message>
    <message>
        <source>Strength %1</source>
        <translation>Stärke %1</translation>
    </message>
    <message>
        <source>Strength percentile %1</source>
        <translation>Stärke-Prozentwert %1</translation>
    </message>
    <message>
        <source>hit point adjustment %1</source>
        <translation>Trefferpunktmodifikator %1</translation>
    </message>
    <message>
        <source>the spell-caster lines for Intelligence %1</source>
        <translation>die Zauberwirker-Werte für Intelligenz %1</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Rolled a new character by method %1 (%2): %3.</source>
        <translation>Neuer Charakter nach Methode %1 (%2) gewürfelt: %3.</translation>
    </message>
    <message>
        <source>The roll by method %1 was not arranged; the sheet is as it was.</source>
        <translation>Der Wurf nach Methode %1 wurde nicht verteilt; der Bogen ist wie zuvor.</translation>
    </message>
    <message>
        <source>The race is already chosen: %1. %2</source>
        <translation>Die Rasse ist schon gewählt: %1. %2</translation>
    </message>
    <message>
        <source>Choose a race first.</source>
        <translation>Wählen Sie zuerst eine Rasse.</translation>
    </message>
    <message>
        <source>races</source>
        <translation>Rassen</translation>
    </message>
    <message>
        <source>%1 not accepted: %2</source>
        <translation>%1 nicht angenommen: %2</translation>
    </message>
    <message>
        <source>%1 not accepted: %2.</source>
        <translation>%1 nicht angenommen: %2.</translation>
    </message>
    <message>
        <source>%1 %2%3</source>
        <translation>%1 %2%3</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>%1 accepted: no ability changes.</source>
        <translation>%1 angenommen: keine Attributsänderungen.</translation>
    </message>
    <message>
        <source>%1 accepted: %2.</source>
        <translation>%1 angenommen: %2.</translation>
    </message>
    <message>
        <source>The class is already chosen: %1. %2</source>
        <translation>Die Klasse ist schon gewählt: %1. %2</translation>
    </message>
    <message>
        <source>Choose a class first.</source>
        <translation>Wählen Sie zuerst eine Klasse.</translation>
    </message>
    <message>
        <source>classes</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>%1 not accepted: %2; the fighting-class adjustments were applied: %3.</source>
        <translation>%1 nicht angenommen: %2; die Anpassungen der Kämpferklassen wurden angewandt: %3.</translation>
    </message>
    <message>
        <source>%1 accepted</source>
        <translation>%1 angenommen</translation>
    </message>
    <message>
        <source>%1 accepted: %2</source>
        <translation>%1 angenommen: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: Intelligence %2 has no spell-caster lines (9 to 19 have)</source>
        <translation>%1: Intelligenz %2 hat keine Zauberwirker-Werte (9 bis 19 haben sie)</translation>
    </message>
    <message>
        <source>%1: no fighting-class adjustment at this Strength and Constitution</source>
        <translation>%1: keine Anpassung der Kämpferklassen bei dieser Stärke und Konstitution</translation>
    </message>
    <message>
        <source>%1: nothing to apply for this class</source>
        <translation>%1: für diese Klasse ist nichts anzuwenden</translation>
    </message>
    <message>
        <source>Hit points and gold are already rolled for this character. %1</source>
        <translation>Trefferpunkte und Gold sind für diesen Charakter schon gewürfelt. %1</translation>
    </message>
    <message>
        <source>Generate Statistics first: the hit points need the hit point adjustment of the Constitution.</source>
        <translation>Zuerst Attribute auswürfeln: Die Trefferpunkte brauchen den Trefferpunktmodifikator der Konstitution.</translation>
    </message>
    <message>
        <source>%1: no hit points or gold were rolled: %2</source>
        <translation>%1: keine Trefferpunkte und kein Gold gewürfelt: %2</translation>
    </message>
    <message>
        <source>%1: no hit points or gold were rolled: the class %2.</source>
        <translation>%1: keine Trefferpunkte und kein Gold gewürfelt: Die Klasse %2.</translation>
    </message>
    <message>
        <source>%1 is not accepted yet: Class Adjustment accepts it once its minimums are met.</source>
        <translation>%1 ist noch nicht angenommen: Die Klassenanpassung nimmt die Klasse an, sobald ihre Mindestwerte erfüllt sind.</translation>
    </message>
    <message>
        <source>Hit points: %1: %2. Gold: %3: %4 gold pieces.</source>
        <translation>Trefferpunkte: %1: %2. Gold: %3: %4 Goldstücke.</translation>
    </message>
    <message>
        <source>Only a Thief, a character with a Thief among its classes, or a Bard has thieving skills; nothing was changed.</source>
        <translation>Nur ein Dieb, ein Charakter mit einem Dieb unter seinen Klassen oder ein Barde hat Diebesfähigkeiten; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 is not one of this class&apos;s skills; nothing was changed.</source>
        <translation>%1 gehört nicht zu den Fähigkeiten dieser Klasse; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 cannot take fewer than 0 points; nothing was changed.</source>
        <translation>%1 kann nicht weniger als 0 Punkte bekommen; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 can take no more than %2 points at first level; nothing was changed.</source>
        <translation>%1 kann auf der ersten Stufe nicht mehr als %2 Punkte bekommen; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 points given, but the class adds %2 at first level; nothing was changed.</source>
        <translation>%1 Punkte vergeben, aber die Klasse gibt auf der ersten Stufe %2 dazu; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 would be %2%, above the highest, %3%; nothing was changed.</source>
        <translation>%1 wäre %2 %, über dem Höchstwert von %3 %; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Thieving skill points: %1 of %2 spent, %3 left.</source>
        <translation>Diebespunkte: %1 von %2 vergeben, %3 übrig.</translation>
    </message>
    <message>
        <source>Generate Statistics begins a new character.</source>
        <translation>Attribute auswürfeln beginnt einen neuen Charakter.</translation>
    </message>
    <message>
        <source>nothing was applied</source>
        <translation>nichts wurde angewandt</translation>
    </message>
    <message>
        <source>nothing was rolled</source>
        <translation>nichts wurde gewürfelt</translation>
    </message>
    <message>
        <source>%1 is not one of the %2 (they are spelt as in the list: %3); %4.</source>
        <translation>%1 ist keine der %2 (sie werden wie in der Liste geschrieben: %3); %4.</translation>
    </message>
    <message>
        <source>%1 is not one of the classes.</source>
        <translation>%1 ist keine der Klassen.</translation>
    </message>
    <message>
        <source>%1 is not one of the classes (they are spelt as in the list: %2).</source>
        <translation>%1 ist keine der Klassen (sie werden wie in der Liste geschrieben: %2).</translation>
    </message>
    <message>
        <source>No more than %1 to one skill</source>
        <translation>Nicht mehr als %1 für eine Fähigkeit</translation>
    </message>
    <message>
        <source>No more than %1 in all</source>
        <translation>Nicht mehr als %1 insgesamt</translation>
    </message>
    <message>
        <source>No skill above %1%</source>
        <translation>Keine Fähigkeit über %1 %</translation>
    </message>
    <message>
        <source>%1 cannot take %2 points: no more than %3 go to one skill.</source>
        <translation>%1 kann keine %2 Punkte bekommen: Nicht mehr als %3 gehen an eine Fähigkeit.</translation>
    </message>
    <message>
        <source>%1 cannot take %2 points: the class adds %3 in all.</source>
        <translation>%1 kann keine %2 Punkte bekommen: Die Klasse gibt insgesamt %3 dazu.</translation>
    </message>
    <message>
        <source>%1 cannot take %2 points: no skill goes above %3%.</source>
        <translation>%1 kann keine %2 Punkte bekommen: Keine Fähigkeit geht über %3 %.</translation>
    </message>
    <message>
        <source>Hit points and gold were rolled for the class %1; no class is chosen now.</source>
        <translation>Trefferpunkte und Gold wurden für die Klasse %1 gewürfelt; jetzt ist keine Klasse gewählt.</translation>
    </message>
    <message>
        <source>Hit points and gold were rolled for the class %1; the class is now %2.</source>
        <translation>Trefferpunkte und Gold wurden für die Klasse %1 gewürfelt; die Klasse ist jetzt %2.</translation>
    </message>
</context>
<context>
    <name>Steps</name>
    <message>
        <source>Generate Statistics</source>
        <translation>Attribute auswürfeln</translation>
    </message>
    <message>
        <source>Racial Adjustment</source>
        <translation>Rassenanpassung</translation>
    </message>
    <message>
        <source>Class Adjustment</source>
        <translation>Klassenanpassung</translation>
    </message>
    <message>
        <source>Roll Hit Points and Gold</source>
        <translation>Trefferpunkte und Gold würfeln</translation>
    </message>
</context>
<context>
    <name>quillmere::ArrangeDialog</name>
    <message>
        <source>Arrange Abilities</source>
        <translation>Attribute verteilen</translation>
    </message>
    <message>
        <source>Method %1</source>
        <translation>Methode %1</translation>
    </message>
    <message>
        <source>The first six dice are on the abilities in the order rolled, the seventh unused.</source>
        <translation>Die ersten sechs Würfel liegen in der gewürfelten Reihenfolge auf den Attributen, der siebte ist ungenutzt.</translation>
    </message>
    <message>
        <source>The scores are on the abilities in the order rolled.</source>
        <translation>Die Werte liegen in der gewürfelten Reihenfolge auf den Attributen.</translation>
    </message>
    <message>
        <source>Keep six of the twelve scores, one on each ability. Drag a score onto an ability, or choose it from the ability&apos;s list: a score another ability has changes places with this one&apos;s, and one not kept takes its place, which is then not kept.</source>
        <translation>Behalten Sie sechs der zwölf Werte, einen auf jedem Attribut. Ziehen Sie einen Wert auf ein Attribut oder wählen Sie ihn aus der Liste des Attributs: Ein Wert, den ein anderes Attribut hat, tauscht den Platz mit dessen Wert, und ein nicht behaltener nimmt seinen Platz ein, der dann nicht behalten wird.</translation>
    </message>
    <message>
        <source>Every ability starts at %1. Each die is added whole to the ability you choose, or left unused; no ability goes above %2. Drag a die onto an ability, or back to the dice to leave it unused, or choose where each die goes from its list.</source>
        <translation>Jedes Attribut beginnt bei %1. Jeder Würfel wird ganz zu dem gewählten Attribut addiert oder bleibt ungenutzt; kein Attribut geht über %2. Ziehen Sie einen Würfel auf ein Attribut oder zurück zu den Würfeln, um ihn ungenutzt zu lassen, oder wählen Sie in seiner Liste, wohin jeder Würfel geht.</translation>
    </message>
    <message>
        <source>Put one of the six scores on each ability. Drag a score onto an ability, or choose it from the ability&apos;s list: a score another ability has changes places with this one&apos;s.</source>
        <translation>Legen Sie einen der sechs Werte auf jedes Attribut. Ziehen Sie einen Wert auf ein Attribut oder wählen Sie ihn aus der Liste des Attributs: Ein Wert, den ein anderes Attribut hat, tauscht den Platz mit dessen Wert.</translation>
    </message>
    <message>
        <source>Arrange for:</source>
        <translation>Verteilen für:</translation>
    </message>
    <message>
        <source>Choose a class…</source>
        <translation>Klasse wählen…</translation>
    </message>
    <message>
        <source>Arrange &amp;for:</source>
        <translation>Verteilen &amp;für:</translation>
    </message>
    <message>
        <source>Arranged for %1: the highest scores to its prime requisites, then to Constitution, then in the abilities&apos; order.</source>
        <translation>Verteilt für %1: die höchsten Werte auf die Hauptattribute, dann auf Konstitution, dann in der Reihenfolge der Attribute.</translation>
    </message>
</context>
<context>
    <name>quillmere::CharacterSession</name>
    <message>
        <source>Thieving Skills</source>
        <translation>Diebesfähigkeiten</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>New Character</source>
        <translation>Neuer Charakter</translation>
    </message>
    <message>
        <source>Recover Last Character</source>
        <translation>Letzten Charakter wiederherstellen</translation>
    </message>
    <message>
        <source>Edit of “%1”</source>
        <translation>Bearbeitung von „%1“</translation>
    </message>
</context>
<context>
    <name>quillmere::SheetDocument</name>
    <message>
        <source>open “%1”</source>
        <translation>„%1“ öffnen</translation>
    </message>
    <message>
        <source>Reading “%1”…</source>
        <translation>„%1“ wird gelesen…</translation>
    </message>
    <message>
        <source>The kept character has been discarded.</source>
        <translation>Der aufbewahrte Charakter wurde verworfen.</translation>
    </message>
    <message>
        <source>recover the last character</source>
        <translation>den letzten Charakter wiederherstellen</translation>
    </message>
    <message>
        <source>The last character is back, tied to no file: it stays kept until it is saved.</source>
        <translation>Der letzte Charakter ist zurück, an keine Datei gebunden: Er bleibt aufbewahrt, bis er gespeichert wird.</translation>
    </message>
    <message>
        <source>keep the character</source>
        <translation>den Charakter aufbewahren</translation>
    </message>
    <message>
        <source>“%1” is no longer there (%2), so it has been taken off the recent files.</source>
        <translation>„%1“ gibt es nicht mehr (%2), daher wurde die Datei aus den zuletzt geöffneten entfernt.</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Charakter</translation>
    </message>
    <message>
        <source>save “%1”</source>
        <translation>„%1“ speichern</translation>
    </message>
    <message>
        <source>%1[*] — %2</source>
        <translation>%1[*] — %2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
</context>
<context>
    <name>quillmere::SheetView</name>
    <message>
        <source>Not allowed: %1</source>
        <translation>Nicht erlaubt: %1</translation>
    </message>
</context>
<context>
    <name>quillmere::SheetWindow</name>
    <message>
        <source>Undid %1.</source>
        <translation>%1 rückgängig gemacht.</translation>
    </message>
    <message>
        <source>Redid %1.</source>
        <translation>%1 wiederholt.</translation>
    </message>
    <message>
        <source>Under the table code, %1: a check will report it.</source>
        <translation>Unter dem Tischcode: %1; eine Prüfung wird es melden.</translation>
    </message>
    <message>
        <source>The dice were made for the player “%1”: a check will report that they were made for another player&apos;s name.</source>
        <translation>Die Würfel wurden für den Spieler „%1“ gemacht: Eine Prüfung wird melden, dass sie für den Namen eines anderen Spielers gemacht wurden.</translation>
    </message>
    <message>
        <source>A character kept when Quillmere last closed can be brought back: File &gt; Recover Last Character…</source>
        <translation>Ein beim letzten Schließen von Quillmere aufbewahrter Charakter kann zurückgeholt werden: Datei &gt; Letzten Charakter wiederherstellen…</translation>
    </message>
    <message>
        <source>Nothing was rolled: under the table code, the dice are made for the player&apos;s name.</source>
        <translation>Nichts wurde gewürfelt: Unter dem Tischcode werden die Würfel für den Namen des Spielers gemacht.</translation>
    </message>
</context>
<context>
    <name>quillmere::TableCodeLabel</name>
    <message>
        <source>Table code in force: no player named</source>
        <translation>Tischcode gilt: kein Spieler genannt</translation>
    </message>
    <message>
        <source>Table code in force for %1</source>
        <translation>Tischcode gilt für %1</translation>
    </message>
    <message>
        <source>Every die comes from the game master&apos;s table code, made for the name in the Player box. Character &gt; Table Code… leaves it.</source>
        <translation>Jeder Würfel kommt aus dem Tischcode der Spielleitung, gemacht für den Namen im Feld Spieler. Charakter &gt; Tischcode… verlässt ihn.</translation>
    </message>
</context>
<context>
    <name>quillmere::ThievingSkillsDialog</name>
    <message>
        <source>Thieving Skills</source>
        <translation>Diebesfähigkeiten</translation>
    </message>
    <message>
        <source>Add %1 points to the skills, no more than %2 to one skill, and no skill above %3%.</source>
        <translation>Verteilen Sie %1 Punkte auf die Fähigkeiten, nicht mehr als %2 auf eine Fähigkeit und keine Fähigkeit über %3 %.</translation>
    </message>
    <message>
        <source>This class has no thieving skills: only a Thief, a character with a Thief among its classes, or a Bard has them.</source>
        <translation>Diese Klasse hat keine Diebesfähigkeiten: Nur ein Dieb, ein Charakter mit einem Dieb unter seinen Klassen oder ein Barde hat sie.</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Fähigkeit</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rasse</translation>
    </message>
    <message>
        <source>Dexterity</source>
        <translation>Geschicklichkeit</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>race</source>
        <translation>Rasse</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 gesamt</translation>
    </message>
    <message>
        <source>Points left: %1 of %2</source>
        <translation>Punkte übrig: %1 von %2</translation>
    </message>
</context>
<context>
    <name>quillmere::VerdictDialog</name>
    <message>
        <source>Holds</source>
        <translation>Hält</translation>
    </message>
    <message>
        <source>Does not hold</source>
        <translation>Hält nicht</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the whole verdict to the clipboard</source>
        <translation>Das ganze Ergebnis in die Zwischenablage kopieren</translation>
    </message>
</context>
</TS>
