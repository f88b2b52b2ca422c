; Florvane: šrafy kategorie Rovnobìžné èáry
; délky v jednotkách dm
*CARY-DVOJITE,zdvojené rovnobìžky
0, 0, 0, 0, 2.5
0, 0, 0.4, 0, 2.5
*CARY-CERCHOVANE,èerchované rovnobìžky
0, 0, 0, 1, 1.2, 2.5, -0.5, 0.2, -0.5
*CARY-CARKOVANE,èárkované rovnobìžky
0, 0, 0, 0.9, 1, 1.2, -0.6
*CARY-45-RIDKE,øídké šikmé èáry
45, 0, 0, 0, 3
