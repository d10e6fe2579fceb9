class HELLO
create
    make
feature
    make
        do
            print ("Hello%N") -- greet
        end
end
