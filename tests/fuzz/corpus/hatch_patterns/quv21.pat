; Florvane: šrafy kategorie Rovnobìžné èáry
; délky v jednotkách 0.05 m
*CARY-HUSTE,husté rovnobìžky
0, 0, 0, 0, 0.5
*CARY-HUSTE-45,husté šikmé èáry
45, 0, 0, 0, 0.5
*CARY-TECKOVANE,teèkované rovnobìžky
0, 0, 0, 0, 1, 0, -0.5
