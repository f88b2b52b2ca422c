; Florvane: šrafy kategorie Rovnobìžné èáry
; délky v jednotkách 0.2 m
*CARY-TROJITE,trojice rovnobìžek
0, 0, 0, 0, 3
0, 0, 0.3, 0, 3
0, 0, 0.6, 0, 3
*CARY-STRIDAVE,støídavì plné a èárkované
0, 0, 0, 0, 2
0, 0, 1, 0, 2, 1, -0.5
