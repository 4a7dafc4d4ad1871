; A page with every record kind of the plot-command file.
12,5
Courier New CE
Symbol
Times New Roman CE
Arial CE
System CE
3,0,8,1,,6,1,0,0,0,0,700,4
Plot renderer test page
3,,,4,,4,1,0,0,0,0,400,3
 continued in red, Times
3,0,20,1,,3.5,1.,0.,0,0,0,400,1
Zażółć gęślą jaźń: ĄĆĘŁŃÓŚŹŻ (Courier)
3,0,27,2,,4,1,0,0,0,0,400,2
s = M/W, a + b
1,0,35,0,1
1,80,35,1,1
1,80,75,1,3
 1       0.0      75.00 2
2,4,7
100,35
170,35
170,75
100,75
4,40,55,5,15,10,0
4,40,55,6,5,0,1
6,135,55,4,40,20,1
6,135,55,8,10,,0
5,0,85,60,30
beam.bmp
3,100,95,7,,4,0.,1.,0,0,0,400,4
Upward text
3,120,110,3,,4,0.7071,-0.7071,1,1,0,400,4
Turned down 45
7,1
3,120,130,1,,4,1,0,0,0,0,400,4
Right aligned at 120
7,2
3,90,140,1,,4,1,0,0,0,0,400,4
Centred at 90
7,0
8,0
9
11,3
000000FF
00FF0000
0000BB00
1,0,150,0,1
1,180,150,1,3
3,0,160,2,,3,1,0,0,0,0,400,5
This long line of text runs past the right margin and wraps back to the left margin on the next line, as the page is narrower than the text it holds.
10
3,0,10,1,,5,1,0,0,0,0,400,4
Second page
6,50,40,1,60,30,1
